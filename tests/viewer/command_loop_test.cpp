// The command loop and movement: each key from a start view gives a new
// TopLine / ColOffset and either nothing at all, a one-row scroll drawing only
// the incoming row, or a repaint of the text area.
#include "viewer/command_loop.hpp"

#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/screen.hpp"

namespace viewer {
namespace {

using platform::CharKey;
using platform::KeyCode;
using testing::ViewerTest;

enum class Drawn { Nothing, Scroll, Repaint };

struct MoveCase {
  int lines;
  int top, col;
  KeyCode key;
  int newTop, newCol;
  Drawn drawn;
};

// R = 23 text rows on a 25-row screen.
const MoveCase kMoveCases[] = {
    {100, 1, 1, platform::kKeyUp, 1, 1, Drawn::Nothing},
    {100, 5, 1, platform::kKeyUp, 4, 1, Drawn::Scroll},
    {100, 1, 1, platform::kKeyLeft, 1, 1, Drawn::Nothing},
    {100, 1, 1, platform::kKeyCtrlLeft, 1, 1, Drawn::Nothing},
    {100, 1, 128, platform::kKeyRight, 1, 128, Drawn::Nothing},
    {100, 1, 128, platform::kKeyCtrlRight, 1, 128, Drawn::Nothing},
    {100, 1, 5, platform::kKeyLeft, 1, 4, Drawn::Repaint},
    {100, 1, 127, platform::kKeyRight, 1, 128, Drawn::Repaint},
    {100, 1, 41, platform::kKeyCtrlLeft, 1, 21, Drawn::Repaint},
    {100, 1, 21, platform::kKeyCtrlLeft, 1, 1, Drawn::Repaint},
    {100, 1, 20, platform::kKeyCtrlLeft, 1, 1, Drawn::Repaint},
    {100, 1, 15, platform::kKeyCtrlLeft, 1, 1, Drawn::Repaint},
    {100, 1, 110, platform::kKeyCtrlRight, 1, 128, Drawn::Repaint},
    {100, 1, 1, platform::kKeyCtrlRight, 1, 21, Drawn::Repaint},
    // Down until the last line is on the first row, then nothing; End there does nothing.
    {30, 29, 1, platform::kKeyDown, 30, 1, Drawn::Scroll},
    {30, 30, 1, platform::kKeyDown, 30, 1, Drawn::Nothing},
    {30, 30, 1, platform::kKeyEnd, 30, 1, Drawn::Nothing},
    {30, 30, 9, platform::kKeyEnd, 8, 1, Drawn::Repaint},
    {100, 10, 1, platform::kKeyPgUp, 1, 1, Drawn::Repaint},
    {100, 25, 1, platform::kKeyPgUp, 2, 1, Drawn::Repaint},
    {100, 24, 1, platform::kKeyPgUp, 1, 1, Drawn::Repaint},
    {40100, 40000, 1, platform::kKeyPgUp, 40000 - 23, 1, Drawn::Repaint},
    {100, 70, 1, platform::kKeyPgDn, 93, 1, Drawn::Repaint},
    {100, 93, 1, platform::kKeyPgDn, 93, 1, Drawn::Nothing},
    {100, 1, 1, platform::kKeyPgDn, 24, 1, Drawn::Repaint},
    {100, 1, 1, platform::kKeyEnd, 78, 1, Drawn::Repaint},
    {100, 1, 1, platform::kKeyCtrlPgDn, 78, 1, Drawn::Repaint},
    {100, 78, 1, platform::kKeyEnd, 78, 1, Drawn::Nothing},
    // A file shorter than the text area: PgDn and End bring its last line to the top.
    {10, 1, 1, platform::kKeyPgDn, 10, 1, Drawn::Repaint},
    {10, 1, 1, platform::kKeyEnd, 10, 1, Drawn::Repaint},
    {10, 10, 1, platform::kKeyHome, 1, 1, Drawn::Repaint},
    {100, 1, 1, platform::kKeyHome, 1, 1, Drawn::Nothing},
    {100, 1, 7, platform::kKeyHome, 1, 1, Drawn::Repaint},
    {100, 50, 1, platform::kKeyCtrlPgUp, 1, 1, Drawn::Repaint},
    // An empty file: only the column commands move; End resets the column.
    {0, 1, 1, platform::kKeyDown, 1, 1, Drawn::Nothing},
    {0, 1, 1, platform::kKeyUp, 1, 1, Drawn::Nothing},
    {0, 1, 1, platform::kKeyPgDn, 1, 1, Drawn::Nothing},
    {0, 1, 1, platform::kKeyPgUp, 1, 1, Drawn::Nothing},
    {0, 1, 1, platform::kKeyEnd, 1, 1, Drawn::Nothing},
    {0, 1, 1, platform::kKeyHome, 1, 1, Drawn::Nothing},
    {0, 1, 5, platform::kKeyEnd, 1, 1, Drawn::Repaint},
    {0, 1, 1, platform::kKeyRight, 1, 2, Drawn::Repaint},
    // Characters are looked up before scan codes: "O" (79) is not End,
    // "I" (73) not PgUp; unbound keys do nothing.
    {100, 50, 1, CharKey('O'), 50, 1, Drawn::Nothing},
    {100, 50, 1, static_cast<KeyCode>(0x1800 | 'O'), 50, 1, Drawn::Nothing},
    {100, 50, 1, CharKey('I'), 50, 1, Drawn::Nothing},
    {100, 50, 1, platform::kKeyCtrlHome, 50, 1, Drawn::Nothing},
    {100, 50, 1, platform::kKeyCtrlEnd, 50, 1, Drawn::Nothing},
    {100, 50, 1, platform::kKeyF2, 50, 1, Drawn::Nothing},
    // The extras for Linux hands: Space pages down as PgDn.
    {100, 1, 1, CharKey(' '), 24, 1, Drawn::Repaint},
    {100, 93, 1, CharKey(' '), 93, 1, Drawn::Nothing},
    // Ctrl-E and Ctrl-Y scroll a line (st's wheel sends them), also as a window's keys (with E's and Y's scan codes).
    {100, 5, 1, CharKey(5), 6, 1, Drawn::Scroll},
    {100, 5, 1, CharKey(25), 4, 1, Drawn::Scroll},
    {100, 5, 1, static_cast<KeyCode>(0x1205), 6, 1, Drawn::Scroll},
    {100, 5, 1, static_cast<KeyCode>(0x1519), 4, 1, Drawn::Scroll},
    {100, 1, 1, CharKey(25), 1, 1, Drawn::Nothing},
};

class Movement : public ViewerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Movement, MovesAndDrawsAsBound) {
  const MoveCase& c = GetParam();
  Start(NumberedLines(c.lines));
  state.TopLine = static_cast<std::uint16_t>(c.top);
  state.ColOffset = static_cast<std::int16_t>(c.col);
  RedrawText(state);
  platform::ScrollLog log;  // the scrolls from here on, as the terminal's presenter takes them
  log.Follow(&console.Video());
  // A marker no drawing of the viewer makes: a repaint removes it, a scroll moves it.
  console.Video().At(12, 40) = platform::Cell{'#', 0x5A};
  const auto before = console.Video().CopyOut(1, 1, 25, 80);

  // H and S take a second key; give one so a wrongly bound key cannot block.
  console.PushKey(CharKey('x'));
  EXPECT_FALSE(CarryOutKey(state, c.key));
  EXPECT_EQ(state.TopLine, c.newTop);
  EXPECT_EQ(state.ColOffset, c.newCol);

  const auto& scrolls = log.Records();
  switch (c.drawn) {
    case Drawn::Nothing:
      EXPECT_EQ(console.Video().CopyOut(1, 1, 25, 80), before);
      break;
    case Drawn::Scroll: {
      ASSERT_EQ(scrolls.size(), 1u);
      const int shift = c.newTop > c.top ? -1 : 1;
      EXPECT_EQ(scrolls[0].count, -shift);
      EXPECT_EQ(console.Video().At(12 + shift, 40), (platform::Cell{'#', 0x5A}));
      console.Video().At(12 + shift, 40) = platform::Cell{' ', state.TextAttr};  // as the line has it
      break;
    }
    case Drawn::Repaint:
      EXPECT_TRUE(scrolls.empty());
      EXPECT_NE(console.Video().At(12, 40), (platform::Cell{'#', 0x5A}));
      break;
  }
  if (c.drawn != Drawn::Nothing) {
    const auto moved = console.Video().CopyOut(2, 2, 24, 79);
    RedrawText(state);
    EXPECT_EQ(console.Video().CopyOut(2, 2, 24, 79), moved);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, Movement, ::testing::ValuesIn(kMoveCases));

TEST_F(ViewerTest, EscCtrlBreakAndQEndTheLoopAtOnce) {
  Start(NumberedLines(50));
  for (KeyCode end : {platform::kKeyEsc, platform::kKeyBreak, CharKey('q'), CharKey('Q')}) {
    console.PushKeys({platform::kKeyDown, end, platform::kKeyDown});
    CommandLoop(state);
    EXPECT_EQ(console.KeysLeft(), 1u);
    (void)console.TakeKey();
  }
  EXPECT_EQ(state.TopLine, 5);
}

TEST_F(ViewerTest, HAndSSwallowTheirSecondKey) {
  Start(NumberedLines(50));
  // "H" Esc neither ends the viewer nor sets anything; "s" Down does not move.
  console.PushKeys({CharKey('H'), platform::kKeyEsc, CharKey('s'), platform::kKeyDown, CharKey('h'),
                    platform::kKeyBreak, platform::kKeyEsc});
  CommandLoop(state);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(state.TopLine, 1);
  for (const Bookmark& b : state.Bookmarks) EXPECT_FALSE(b.Placed);
}

TEST_F(ViewerTest, TheLoopDrawsTheStatusLineBeforeEveryKey) {
  Start(NumberedLines(50));
  state.StatusHidden = true;
  std::vector<std::string> seen;
  console.onIdle = [&](platform::HeadlessConsole& c) {
    seen.push_back(c.RowText(25, 17, 36));
    c.PushKey(seen.size() < 3 ? platform::kKeyDown : platform::kKeyEsc);
  };
  CommandLoop(state);
  EXPECT_EQ(seen, (std::vector<std::string>{"Regel: 1 - 23       ", "Regel: 2 - 24       ",
                                            "Regel: 3 - 25       "}));
  EXPECT_FALSE(state.StatusHidden);
}

TEST_F(ViewerTest, TheKeyGOpensTheLinePromptAndHomeGoesToTheStart) {
  Start(NumberedLines(100));
  state.TopLine = 50;
  std::string prompt;
  console.onIdle = [&](platform::HeadlessConsole& c) {
    prompt = c.RowText(25, 2, 16);
    c.PushKeys({platform::kKeyEsc, platform::kKeyHome, platform::kKeyEsc});
  };
  console.PushKey(static_cast<KeyCode>(0x2200 | 'g'));
  CommandLoop(state);
  EXPECT_EQ(prompt, "Ga naar regel: ");
  EXPECT_EQ(state.TopLine, 1);
}

TEST_F(ViewerTest, SlashStartsTheSearchAsZDoes) {
  Start(NumberedLines(100));
  std::string prompt;
  console.onIdle = [&](platform::HeadlessConsole& c) {
    prompt = c.RowText(25, 2, 7);
    c.PushKeys({platform::kKeyEsc, platform::kKeyEsc});
  };
  console.PushKey(CharKey('/'));
  CommandLoop(state);
  EXPECT_EQ(prompt, "Zoek: ");
}

TEST_F(ViewerTest, LTogglesTheRulerEitherCase) {
  Start(NumberedLines(50));
  console.PushKeys({CharKey('L'), platform::kKeyDown, platform::kKeyDown, platform::kKeyUp, platform::kKeyEsc});
  CommandLoop(state);
  EXPECT_TRUE(state.RulerOn);
  EXPECT_EQ(TextRow(1), RulerText(1, 78));
  EXPECT_EQ(TextRow(2), testing::Padded("Regel 3"));
  console.PushKeys({CharKey('l'), platform::kKeyEsc});
  CommandLoop(state);
  EXPECT_FALSE(state.RulerOn);
  EXPECT_EQ(TextRow(1), testing::Padded("Regel 2"));
}

}  // namespace
}  // namespace viewer
