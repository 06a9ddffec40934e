// F1 on the headless console: the help window's cells and the screen it
// gives back.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/viewer/commands_fixture.hpp"
#include "viewer/help.hpp"
#include "viewer/help_lines.hpp"
#include "viewer/screen.hpp"

namespace viewer::testing {
namespace {

using platform::CharKey;
using platform::kKeyEsc;

class HelpTest : public CommandsTest {};

TEST_F(HelpTest, HelpWindowShowsTheCommandsUntilAKeyAndGivesTheScreenBack) {
  Start(NumberedLines(50));
  const std::vector<platform::Cell> before(console.Video().AllCells().begin(),
                                           console.Video().AllCells().end());
  console.PushKey(CharKey('Z'));  // closes the help; no search starts
  Run(platform::kKeyF1);

  // The frame presented while the help waited for its key (growth and
  // shrinking frames come before and after it).
  const auto& frames = console.Frames();
  const auto waiting = std::find_if(frames.rbegin(), frames.rend(), [](const auto& frame) {
    return FrameRow(frame, 22, 17, 64) == kHelpLines[18];
  });
  ASSERT_NE(waiting, frames.rend());
  const auto& shown = *waiting;
  EXPECT_EQ(FrameRow(shown, 3, 35, 46), " Commando's ");
  EXPECT_EQ(FrameAttr(shown, 3, 35), state.StatusAttr);
  EXPECT_EQ(FrameAttr(shown, 3, 16), state.FrameAttr);
  EXPECT_EQ(FrameAttr(shown, 23, 65), state.FrameAttr);
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(FrameRow(shown, 4 + i, 17, 64), kHelpLines[i]) << "row " << i + 1;
    EXPECT_EQ(FrameAttr(shown, 4 + i, 17), state.TextAttr);
  }
  EXPECT_EQ(FrameRow(shown, 4, 17, 64),
            " Omhoog" + std::string(17, ' ') + "Pijl omhoog" + std::string(13, ' '));
  EXPECT_EQ(FrameRow(shown, 13, 17, 64).substr(24), "End  of Ctrl-PgDn       ");
  // The keys for Linux hands in the bottom frame, the corners kept.
  EXPECT_EQ(FrameRow(shown, 23, 16, 65), "\xD4\xCD Ook: ?=F1  q=Esc  Spatie=PgDn  /=Z  wiel=\x18\x19 \xCD\xCD\xBE");
  EXPECT_EQ(FrameAttr(shown, 23, 25), state.StatusAttr);

  const auto after = console.Video().AllCells();
  EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
  EXPECT_EQ(tk.WindowsShown(), 1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(StatusShown("Zoek"));
}

TEST_F(HelpTest, AQuestionMarkShowsTheHelpAsF1Does) {
  Start(NumberedLines(50));
  console.PushKey(CharKey('x'));
  Run(CharKey('?'));
  const auto& frames = console.Frames();
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                          [](const auto& frame) { return FrameRow(frame, 22, 17, 64) == kHelpLines[18]; }));
  EXPECT_EQ(console.KeysLeft(), 0u);  // the key that closed it is used up
}

TEST_F(HelpTest, EscClosesTheHelpAndNotTheViewer) {
  Start(NumberedLines(5));
  console.PushKey(kKeyEsc);
  Run(platform::kKeyF1);  // Run fails if the key ended the viewer
  EXPECT_EQ(tk.WindowsShown(), 1);
}

TEST_F(HelpTest, HelpWindowThatCannotBeShownIsFatal) {
  Start(NumberedLines(5));
  state.HelpWindow = -1;
  EXPECT_EQ(EndOf([&] { ShowHelp(state); }).outcome, platform::Failure(1, "FOUT tijdens schermafhandeling"));
}

}  // namespace
}  // namespace viewer::testing
