// Z and V on the headless console: where a hit leaves the view, how it is
// marked, what the search remembers, and what an empty or missing text does.
#include <gtest/gtest.h>

#include "tests/viewer/commands_fixture.hpp"
#include "toolkit/text.hpp"
#include "viewer/screen.hpp"

namespace viewer::testing {
namespace {

using platform::CharKey;
using platform::kKeyEnter;
using platform::kKeyEsc;

// 100 lines; cp437 137 is e-diaeresis.
std::string SearchFile() {
  std::string text;
  auto add = [&](const std::string& line) { text += line + "\r\n"; };
  add("Begin van het bestand");
  add("Alpha staat vooraan");
  add("xBeta op kolom twee");
  add(std::string(90, '.') + "eindpunt10");
  add("De financi\x89le zaken");
  add("dubbel en dubbel");
  add("nog een dubbel");
  for (int i = 8; i <= 39; ++i) add("regel " + std::to_string(i));
  add("plain financiele");
  for (int i = 41; i <= 99; ++i) add("regel " + std::to_string(i));
  add("onderaan staat het slot");
  return text;
}

class SearchTest : public CommandsTest {
 protected:
  void SetUp() override { Start(SearchFile()); }

  void View(int top, int col) {
    state.TopLine = static_cast<std::uint16_t>(top);
    state.ColOffset = static_cast<std::int16_t>(col);
    RedrawText(state);
  }
  // Z, the text, Enter, the answer; then `after` is queued for the mark to wait on.
  void Search(const std::string& text, platform::KeyCode answer, platform::KeyCode after) {
    console.PushText(text);
    console.PushKeys({kKeyEnter, answer, after});
    Run(CharKey('Z'));
  }
};

struct HitCase {
  const char* name;
  int top, col;
  std::string text;
  char answer;
  int hitLine, hitColumn;
  int wantTop, wantCol;
};

TEST_F(SearchTest, HitIsBroughtIntoViewAndMarkedUntilAKeyWaits) {
  const HitCase cases[] = {
      {"hit in view, e-diaeresis folded", 1, 1, "financiele", 'J', 5, 4, 1, 1},
      {"case kept: only the plain form, below the view", 1, 1, "financiele", 'N', 40, 7, 38, 1},
      {"capitals with case ignored", 1, 1, "BEGIN", 'J', 1, 1, 1, 1},
      {"hit at column 1 from a scrolled view", 1, 30, "alpha", 'J', 2, 1, 1, 1},
      {"hit at column 2 from a scrolled view", 1, 30, "beta", 'J', 3, 2, 1, 1},
      {"hit ending at column 100", 1, 1, "eindpunt10", 'N', 4, 91, 1, 25},
      {"hit near the end goes to the third row", 1, 1, "slot", 'J', 100, 20, 98, 1},
      {"lines above the view are not searched", 6, 1, "financiele", 'J', 40, 7, 38, 1},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    View(c.top, c.col);
    Search(c.text, CharKey(c.answer), kKeyEsc);

    EXPECT_EQ(state.SearchLine, c.hitLine);
    EXPECT_EQ(state.TopLine, c.wantTop);
    EXPECT_EQ(state.FoundTop, c.wantTop);
    EXPECT_EQ(state.ColOffset, c.wantCol);
    const int row = c.hitLine - c.wantTop + 2;
    const int col = c.hitColumn - c.wantCol + 2;
    const int n = static_cast<int>(c.text.size());
    const auto& marked = console.Frames().back();
    EXPECT_EQ(toolkit::UpperCase(FrameRow(marked, row, col, col + n - 1)), toolkit::UpperCase(c.text));
    for (int i = 0; i < n; ++i) EXPECT_EQ(FrameAttr(marked, row, col + i), 0x4F) << "cell " << i;
    EXPECT_EQ(FrameAttr(marked, row, col + n), state.TextAttr);
    EXPECT_EQ(FrameRow(marked, 25, 17, 22), "Regel:");  // the status line is back while marked
    for (int i = 0; i < n; ++i) EXPECT_EQ(console.AttrAt(row, col + i), state.TextAttr);

    // The waiting key is left for the command loop, where Esc ends the viewer.
    ASSERT_TRUE(tk.KeyWaiting());
    EXPECT_TRUE(CarryOutKey(state, tk.WaitKey()));
    EXPECT_FALSE(tk.KeyWaiting());
  }
}

TEST_F(SearchTest, ContinueGoesOnAfterTheHitsLineUntilTheViewMoves) {
  Search("dubbel", CharKey('J'), CharKey('x'));
  EXPECT_EQ(state.SearchLine, 6);
  (void)tk.TakeKey();

  console.PushKey(CharKey('x'));
  Run(CharKey('V'));  // the second "dubbel" of line 6 is passed over
  EXPECT_EQ(state.SearchLine, 7);
  EXPECT_EQ(console.AttrAt(8, 15), state.TextAttr);
  EXPECT_EQ(FrameAttr(console.Frames().back(), 8, 15), 0x4F);  // "nog een dubbel", column 14
  (void)tk.TakeKey();

  for (int again = 0; again < 2; ++again) {  // after the last hit, view unmoved
    console.PushKey(CharKey('x'));
    Run(CharKey('V'));
    EXPECT_TRUE(StatusShown("Tekst niet gevonden. Druk een toets in..."));
    EXPECT_EQ(state.TopLine, 1);
    EXPECT_EQ(state.ColOffset, 1);
    EXPECT_EQ(state.SearchLine, state.LineCount);
    EXPECT_EQ(console.KeysLeft(), 0u);  // the notice used its key up
  }

  LineDown(state);  // another top line: V starts again there
  console.PushKey(CharKey('x'));
  Run(CharKey('V'));
  EXPECT_EQ(state.SearchLine, 6);
  EXPECT_EQ(state.TopLine, 2);
}

TEST_F(SearchTest, CaseQuestionOffersTheLastAnswer) {
  Search("regel", CharKey('n'), CharKey('x'));
  EXPECT_TRUE(StatusShown("Zowel hoofd- als kleine letters? [J] "));
  EXPECT_FALSE(state.IgnoreCase);
  (void)tk.TakeKey();

  console.PushText("regel");
  console.PushKeys({kKeyEnter, CharKey('q'), kKeyEsc, kKeyEnter, CharKey('x')});  // q, Esc ignored
  Run(CharKey('Z'));
  EXPECT_TRUE(StatusShown("Zowel hoofd- als kleine letters? [N] "));
  EXPECT_FALSE(state.IgnoreCase);
}

TEST_F(SearchTest, EscOrAnEmptiedFieldSearchesNothing) {
  state.SearchText = "oud";
  console.PushKey(kKeyEsc);
  Run(CharKey('Z'));
  EXPECT_EQ(state.SearchText, "oud");
  EXPECT_FALSE(StatusShown("Zowel"));

  console.PushKeys({CharKey(' '), kKeyEnter});  // the blank replaces the text and is trimmed
  Run(CharKey('Z'));
  EXPECT_EQ(state.SearchText, "");
  EXPECT_FALSE(StatusShown("Zowel"));
  Run(CharKey('V'));  // no key is queued: a search would wait for one
  EXPECT_EQ(state.SearchLine, 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(SearchTest, MissingTextLeavesTheViewAlone) {
  View(10, 5);
  Search("idee", CharKey('J'), CharKey('x'));  // nothing like it; x is the notice's key
  EXPECT_TRUE(StatusShown("Tekst niet gevonden. Druk een toets in..."));
  EXPECT_EQ(state.TopLine, 10);
  EXPECT_EQ(state.ColOffset, 5);
  EXPECT_EQ(state.FoundTop, 0);
}

// A long search shows its message on the terminal while it runs.
TEST_F(SearchTest, TheSearchMessageIsPresentedBeforeTheSearchRuns) {
  Search("slot", CharKey('J'), kKeyEsc);
  const int searching = StatusFrame("Bezig met zoeken...");
  ASSERT_GE(searching, 0);
  EXPECT_EQ(FrameRow(console.Frames()[searching], 2, 2, 22), "Begin van het bestand");  // before the hit's view
}

// With the ruler on, a hit on text row 1 is marked over the ruler, whose
// characters stay; when the mark goes, the ruler is back in its own colours.
TEST_F(SearchTest, AHitUnderTheRulerIsMarkedOverItAndTheRulerComesBack) {
  ToggleRuler(state);
  const auto ruler = console.Video().CopyOut(2, 2, 2, 79);
  Search("begin", CharKey('J'), CharKey('x'));  // line 1: under the ruler
  EXPECT_EQ(state.SearchLine, 1);
  const auto& marked = console.Frames().back();
  EXPECT_EQ(FrameRow(marked, 2, 2, 79), RulerText(1, 78));
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(FrameAttr(marked, 2, c), 0x4F) << c;
  EXPECT_EQ(FrameAttr(marked, 2, 7), state.StatusAttr);
  EXPECT_EQ(console.Video().CopyOut(2, 2, 2, 79), ruler);
  (void)tk.TakeKey();

  const auto row3 = console.Video().CopyOut(4, 2, 4, 79);
  Search("beta", CharKey('J'), CharKey('x'));  // line 3, text row 3
  EXPECT_EQ(state.SearchLine, 3);
  EXPECT_EQ(FrameAttr(console.Frames().back(), 4, 3), 0x4F);
  EXPECT_EQ(console.Video().CopyOut(4, 2, 4, 79), row3);
}

}  // namespace
}  // namespace viewer::testing
