// F1 and N on the headless console: the help window's cells and the screen
// it gives back; another file after a name that is not found, Esc keeping
// everything, and what a new file keeps and clears.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/viewer/commands_fixture.hpp"
#include "viewer/help.hpp"
#include "viewer/help_lines.hpp"
#include "viewer/screen.hpp"

namespace viewer::testing {
namespace {

using platform::CharKey;
using platform::kKeyEnter;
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

  const auto after = console.Video().AllCells();
  EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
  EXPECT_EQ(tk.WindowsShown(), 1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(StatusShown("Zoek"));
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
  console.PushKey(CharKey('x'));
  EXPECT_EXIT(ShowHelp(state), ::testing::ExitedWithCode(1), "FOUT tijdens schermafhandeling");
}

TEST_F(HelpTest, OtherFileAfterANameNotFound) {
  Start(NumberedLines(100));
  const std::string other = scratch.Write("kort.txt", "een\r\ntwee\r\n");
  state.TopLine = 40;
  state.ColOffset = 3;
  state.RulerOn = true;
  state.Bookmarks[2] = Bookmark{true, 40, 3};
  state.SearchText = "regel";
  state.IgnoreCase = false;
  state.SearchLine = 45;
  state.FoundTop = 40;

  console.PushText(dir + "/bestaat-niet.txt");
  console.PushKeys({kKeyEnter, CharKey('x')});  // x: the notice's key
  console.PushText(other);
  console.PushKey(kKeyEnter);
  Run(CharKey('N'));

  const int notice = StatusFrame("Bestand niet gevonden. Druk een toets in...");
  ASSERT_GE(notice, 0);
  EXPECT_EQ(StatusFrame("Bestand: " + dir + "/bestaat-niet.txt ", notice), notice + 1);
  EXPECT_EQ(state.FileName, other);
  EXPECT_EQ(state.LineCount, 2);
  EXPECT_EQ(state.TopLine, 1);
  EXPECT_EQ(state.ColOffset, 1);
  EXPECT_EQ(TextRow(2), Padded("twee"));  // row 1 is under the ruler
  EXPECT_EQ(TextRow(3), Padded(""));
  for (const Bookmark& mark : state.Bookmarks) EXPECT_FALSE(mark.Placed);
  // Kept: the ruler and the search memory.
  EXPECT_TRUE(state.RulerOn);
  EXPECT_EQ(state.SearchText, "regel");
  EXPECT_FALSE(state.IgnoreCase);
  EXPECT_EQ(state.SearchLine, 45);
  EXPECT_EQ(state.FoundTop, 40);

  console.PushKeys({CharKey('2'), CharKey('x')});
  Run(CharKey('S'));
  EXPECT_TRUE(StatusShown("Halte 2 niet geplaatst. Druk een toets in..."));
}

TEST_F(HelpTest, EscAtTheFilePromptKeepsEverything) {
  Start(NumberedLines(100));
  const std::string name = state.FileName;
  state.TopLine = 40;
  state.ColOffset = 3;
  state.Bookmarks[2] = Bookmark{true, 40, 3};
  console.PushText("iets anders");
  console.PushKey(kKeyEsc);
  Run(CharKey('b'));
  EXPECT_EQ(state.FileName, name);
  EXPECT_EQ(state.LineCount, 100);
  EXPECT_EQ(state.TopLine, 40);
  EXPECT_EQ(state.ColOffset, 3);
  EXPECT_TRUE(state.Bookmarks[2].Placed);
}

// A name found that cannot be loaded is a typing slip, not the end: a notice,
// the prompt again with the name as typed, and after Esc all is as it was.
TEST_F(HelpTest, ADirectoryOrAnUnreadableNameGivesANoticeAndKeepsTheView) {
  Start(NumberedLines(100));
  const std::string map = scratch.MakeDir("map");
  const struct {
    std::string name;
    std::string notice;
  } cases[] = {
      {map, "Dat is een map, geen bestand. Druk een toets in..."},
      {"/proc/sys/vm/drop_caches", "FOUT tijdens openen van bestand. Druk een toets in..."},  // write-only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.TopLine = 40;
    state.ColOffset = 3;
    state.Bookmarks[2] = Bookmark{true, 40, 3};
    RedrawText(state);
    const auto textBefore = console.Video().CopyOut(2, 2, 24, 79);
    const int from = static_cast<int>(console.Frames().size());
    console.PushText(c.name);
    console.PushKeys({kKeyEnter, CharKey('x'), kKeyEsc});  // x: the notice's key; Esc: the prompt again
    Run(CharKey('N'));
    const int notice = StatusFrame(c.notice, from);
    ASSERT_GE(notice, 0);
    EXPECT_EQ(StatusFrame("Bestand: " + c.name, notice), notice + 1);
    EXPECT_EQ(state.LineCount, 100);
    EXPECT_EQ(state.TopLine, 40);
    EXPECT_EQ(state.ColOffset, 3);
    EXPECT_TRUE(state.Bookmarks[2].Placed);
    EXPECT_EQ(console.Video().CopyOut(2, 2, 24, 79), textBefore);
  }
}

}  // namespace
}  // namespace viewer::testing
