// Following the display's size, and the keys around it: a full-screen window
// stretched with its last row kept, the windows above put back, the program
// drawing its own part between; the hidden screen and its notice while the
// display is too small; keys held while looking for Esc.
#include <gtest/gtest.h>

#include <string>

#include "platform/pc/headless_console.hpp"
#include "toolkit/toolkit.hpp"

namespace toolkit {
namespace {

using platform::Cell;
using platform::kKeyEsc;
using platform::kKeyResize;

constexpr std::uint8_t kBody = 0x3E, kFrame = 0x1C, kTitle = 0x1F;

class DisplaySizeTest : public ::testing::Test {
 protected:
  DisplaySizeTest() {
    tk.settings.WindowShadows = true;
    main_ = *tk.NewWindow(1, 1, 80, 25, true, true, kBody, kFrame, kTitle, " Hoofd ");
    EXPECT_TRUE(tk.ShowWindow(main_));
    tk.WriteAt("status", 25, 2, kTitle);
    tk.FollowDisplaySize(24, 80, "Te klein", [this] {
      ++drawn;
      for (int r = 1; r < tk.ScreenRows() - 1; ++r) tk.WriteInWindow("regel " + std::to_string(r), r, 1, kBody);
    });
  }
  void Resize(int rows, int columns = 80) {
    console.SetDisplaySize(rows, columns);
    console.PushKey(kKeyResize);
  }

  platform::HeadlessConsole console;
  Toolkit tk{console};
  WindowHandle main_;
  int drawn = 0;
};

TEST_F(DisplaySizeTest, TheFullWindowStretchesTheLastRowStaysAndTheWindowsAboveReturn) {
  const WindowHandle small = *tk.NewWindow(16, 3, 65, 10, true, true, kBody, kFrame, kTitle, " Hulp ");
  ASSERT_TRUE(tk.ShowWindow(small));
  tk.WriteInWindow("inhoud", 1, 1, kBody);
  const auto window = console.Video().CopyOut(3, 16, 11, 67);  // with its shadow
  Resize(32, 100);
  console.PushKey('a');
  EXPECT_EQ(tk.WaitKey(), 'a');  // the resize is no key
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(tk.ScreenRows(), 32);
  ASSERT_EQ(console.Video().Rows(), 32);
  EXPECT_EQ(console.Video().Columns(), 80);
  EXPECT_EQ(console.Video().At(32, 1).ch, 212);   // the frame's lower corners on the new last row
  EXPECT_EQ(console.Video().At(32, 80).ch, 190);
  EXPECT_EQ(console.RowText(32, 2, 7), "status");
  EXPECT_EQ(console.Video().At(31, 1).ch, 179);
  EXPECT_EQ(console.RowText(30, 2, 10), "regel 29 ");  // drawn by the program, in the main window
  EXPECT_EQ(console.Video().CopyOut(3, 16, 11, 67), window);
  // Closing the small window shows what the program drew beneath it.
  tk.CloseTopWindow();
  EXPECT_EQ(console.RowText(5, 2, 10), "regel 4  ");
}

TEST_F(DisplaySizeTest, TooSmallShowsTheNoticeHidesTheScreenAndPassesOnlyTheWaysOut) {
  tk.WriteAt("voor", 5, 5, kBody);
  const auto above = console.Video().CopyOut(1, 1, 5, 80);
  const auto below = console.Video().CopyOut(7, 1, 25, 80);
  Resize(20, 70);
  console.PushKeys({'a', kKeyEsc});
  EXPECT_EQ(tk.WaitKey(), kKeyEsc);  // 'a' was dropped
  EXPECT_TRUE(tk.DisplayTooSmall());
  EXPECT_EQ(console.Video().Rows(), 20);
  EXPECT_EQ(console.RowText(1, 1, 10), "Te klein  ");
  EXPECT_FALSE(console.Video().CursorVisible());
  tk.WriteAt("tijdens", 6, 5, kBody);  // goes to the hidden screen
  EXPECT_EQ(console.RowText(6, 5, 11), "       ");
  Resize(25);
  console.PushKey('b');
  EXPECT_EQ(tk.WaitKey(), 'b');
  EXPECT_FALSE(tk.DisplayTooSmall());
  EXPECT_EQ(drawn, 0);  // the same size as before: nothing to lay out
  EXPECT_EQ(console.RowText(6, 5, 11), "tijdens");  // the only change
  EXPECT_EQ(console.Video().CopyOut(1, 1, 5, 80), above);
  EXPECT_EQ(console.Video().CopyOut(7, 1, 25, 80), below);
}

TEST_F(DisplaySizeTest, AFieldOnTheLastRowFollowsIt) {
  console.PushKeys({'a', 'b'});
  Resize(28);
  console.PushKeys({'c', platform::kKeyEnter});
  bool escaped = true;
  std::string text;
  tk.EditLine("Naam: ", 25, 2, 10, kTitle, kTitle, kTitle, escaped, text);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(console.RowText(28, 2, 10), "Naam: abc");
  EXPECT_EQ(console.Video().CursorRow(), 28);
}

TEST(Keys, AStopKeyIsTakenWithWhatCameBeforeItAndWhatCameAfterStays) {
  platform::HeadlessConsole console;
  Toolkit tk{console};
  console.PushKeys({'a', 'b'});
  EXPECT_FALSE(tk.StopKeyTyped());  // nothing to stop; a and b stay
  console.PushKeys({platform::kKeyBreak, 'c'});
  EXPECT_TRUE(tk.StopKeyTyped());
  EXPECT_FALSE(tk.StopKeyTyped());
  EXPECT_TRUE(tk.KeyWaiting());
  EXPECT_EQ(tk.WaitKey(), 'c');
  EXPECT_FALSE(tk.KeyWaiting());
  EXPECT_EQ(tk.TakeKey(), std::nullopt);
}

}  // namespace
}  // namespace toolkit
