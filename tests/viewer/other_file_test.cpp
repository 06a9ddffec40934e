// N on the headless console: another file after a name that is not found,
// Esc keeping everything, a name that cannot be read giving a notice, and
// what a new file keeps and clears, and the new file named to the display.
#include <gtest/gtest.h>

#include "tests/viewer/commands_fixture.hpp"
#include "viewer/screen.hpp"

namespace viewer::testing {
namespace {

using platform::CharKey;
using platform::kKeyEnter;
using platform::kKeyEsc;

class OtherFileTest : public CommandsTest {};

TEST_F(OtherFileTest, AFileFoundAfterANameNotFoundReplacesTheTextAndKeepsTheRulerAndSearch) {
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
  // The display names the new file (a window's title).
  ASSERT_FALSE(console.NamesShown().empty());
  EXPECT_EQ(console.NamesShown().back(), "kort.txt");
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

TEST_F(OtherFileTest, EscAtTheFilePromptKeepsEverything) {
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
TEST_F(OtherFileTest, ADirectoryOrAnUnreadableNameGivesANoticeAndKeepsTheView) {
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
