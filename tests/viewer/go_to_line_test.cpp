// G on the headless console: the entries the number field takes or refuses,
// and where the view goes.
#include <gtest/gtest.h>

#include "tests/viewer/commands_fixture.hpp"

namespace viewer::testing {
namespace {

using platform::kKeyEnter;
using platform::kKeyEsc;
constexpr platform::KeyCode kCtrlY = 25;  // clears the field

class GoToLineTest : public CommandsTest {};

struct EntryCase {
  const char* name;
  std::string typed;  // then Enter
  bool refused;       // the field stays open: Esc then leaves it
  int wantTop;
  int bells;
};

TEST_F(GoToLineTest, EntriesWithinTheLineCountMoveTheView) {
  Start(NumberedLines(100));
  const EntryCase cases[] = {
      {"decimal", "50", false, 50, 0},
      {"hexadecimal", "$10", false, 16, 0},
      {"blanks around", " 42 ", false, 42, 0},
      {"the last line", "100", false, 100, 0},
      {"the first line", "1", false, 1, 0},
      {"zero", "0", true, 7, 1},
      {"above the count", "101", true, 7, 1},
      {"negative", "-5", true, 7, 1},
      {"not a number", "abc", true, 7, 1},
      {"empty", " ", true, 7, 1},
      {"a seventh character cannot be typed", "0000123", false, 12, 1},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    state.TopLine = 7;
    state.ColOffset = 3;
    const int bellsBefore = console.BellCount();
    console.PushText(c.typed);
    console.PushKey(kKeyEnter);
    if (c.refused) console.PushKey(kKeyEsc);
    Run(platform::CharKey('G'));
    EXPECT_EQ(state.TopLine, c.wantTop);
    EXPECT_EQ(state.ColOffset, 3);  // the column stays
    EXPECT_EQ(console.BellCount() - bellsBefore, c.bells);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(GoToLineTest, UnchangedFieldRedrawsTheSamePlaceAndTheLastLineShowsBlankRowsBelow) {
  Start(NumberedLines(100));
  state.TopLine = 30;
  console.PushKey(kKeyEnter);
  Run(platform::CharKey('g'));
  EXPECT_TRUE(StatusShown("Ga naar regel: 30"));
  EXPECT_EQ(state.TopLine, 30);
  EXPECT_EQ(TextRow(1), Padded("Regel 30"));

  console.PushText("100");
  console.PushKey(kKeyEnter);
  Run(platform::CharKey('G'));
  EXPECT_EQ(TextRow(1), Padded("Regel 100"));
  EXPECT_EQ(TextRow(2), Padded(""));
  LineDown(state);  // at the last line a further line down does nothing
  EXPECT_EQ(state.TopLine, 100);
}

// Refused entries ring the bell and keep the field as typed (Ctrl-Y clears
// it); accepted empty: only Esc leaves.
void ExpectOnly(CommandsTest& t, const std::string& refused, const std::string& accepted) {
  const int bellsBefore = t.console.BellCount();
  t.console.PushText(refused);
  t.console.PushKeys({kKeyEnter, kCtrlY, platform::CharKey('0'), kKeyEnter, kKeyEnter});
  if (accepted.empty()) {
    t.console.PushKey(kKeyEsc);
  } else {
    t.console.PushKey(kCtrlY);
    t.console.PushText(accepted);
    t.console.PushKey(kKeyEnter);
  }
  t.Run(platform::CharKey('G'));
  EXPECT_EQ(t.console.BellCount() - bellsBefore, 3);
  EXPECT_EQ(t.state.TopLine, 1);
  EXPECT_EQ(t.console.KeysLeft(), 0u);
}

TEST_F(GoToLineTest, OneLineFileTakesOnlyOne) {
  Start(NumberedLines(1));
  ExpectOnly(*this, "2", "1");
}

TEST_F(GoToLineTest, EmptyFileTakesNoNumber) {
  Start("");
  ExpectOnly(*this, "1", "");
}

}  // namespace
}  // namespace viewer::testing
