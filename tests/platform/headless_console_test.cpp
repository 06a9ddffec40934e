// The headless console's contract that every other layer's tests lean on:
// presents at key waits, virtual time moved by keys due later and by polling,
// the idle hook, and a throw instead of a hang.
#include "platform/pc/headless_console.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(HeadlessConsole, WaitKeyPresentsAndMovesTimeToKeysDueLater) {
  HeadlessConsole console;
  console.VirtualTime().Set(100);
  console.PushKeyAt(50, 'a');    // due already: time stays
  console.PushKeyAt(400, kKeyF1);
  EXPECT_EQ(console.WaitKey(), 'a');
  EXPECT_EQ(console.VirtualTime().Now(), 100u);
  EXPECT_EQ(console.WaitKey(), kKeyF1);
  EXPECT_EQ(console.VirtualTime().Now(), 400u);
  EXPECT_EQ(console.PresentCount(), 2);
}

TEST(HeadlessConsole, IdleHookMayScriptMoreKeysElseWaitingThrows) {
  HeadlessConsole console;
  int idleCalls = 0;
  console.onIdle = [&](HeadlessConsole& c) {
    if (++idleCalls == 1) c.PushText("ok");
  };
  EXPECT_EQ(console.WaitKey(), 'o');
  EXPECT_EQ(console.WaitKey(), 'k');
  EXPECT_THROW(console.WaitKey(), std::runtime_error);
  EXPECT_EQ(idleCalls, 2);
}

TEST(HeadlessConsole, KeyWaitingPollsOnVirtualTimeAndLeavesTheKeyQueued) {
  HeadlessConsole console;
  console.PushKeyAt(3, kKeyEsc);
  EXPECT_FALSE(console.TakeKey().has_value());
  int polls = 0;
  while (!console.KeyWaiting()) ++polls;
  EXPECT_EQ(polls, 2);  // 1 ms per poll: due at the third
  EXPECT_EQ(console.VirtualTime().Now(), 3u);
  EXPECT_EQ(console.PresentCount(), 3);
  EXPECT_EQ(console.KeysLeft(), 1u);
  EXPECT_EQ(console.TakeKey(), kKeyEsc);
  EXPECT_FALSE(console.TakeKey().has_value());
}

TEST(HeadlessConsole, PresentRecordsFramesAndKeepsNoScrolls) {
  HeadlessConsole console(3, 4);
  console.RecordFrames(true);
  console.Video().At(1, 1) = {'x', 0x1F};
  console.Video().Scroll(1, 1, 3, 4, 1, {' ', 0x07});
  console.Present();
  EXPECT_FALSE(console.Video().RecordsScrolls());
  ASSERT_EQ(console.Frames().size(), 1u);
  EXPECT_EQ(console.Frames()[0].size(), 12u);
  EXPECT_EQ(console.RowText(3), "    ");
}

TEST(HeadlessConsole, DisplaySizeRequests) {
  HeadlessConsole grows(25, 80);
  EXPECT_TRUE(grows.RequestSize(30, 100));
  EXPECT_EQ(grows.DisplayRows(), 30);
  HeadlessConsole fixed(25, 80);
  fixed.SetDisplaySize(25, 40);
  EXPECT_FALSE(fixed.RequestSize(25, 80));
  EXPECT_EQ(fixed.DisplayColumns(), 40);
  EXPECT_TRUE(fixed.RequestSize(20, 40));
}

}  // namespace
}  // namespace platform
