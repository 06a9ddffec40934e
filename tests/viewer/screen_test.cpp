// The viewer's screen: frame and title, the text area at a column offset,
// the ruler and its upkeep, both colour sets; and the screen following the
// terminal's size: the geometry, the text area and the status line in the
// loop, a prompt, a notice and the help window kept through a resize, and the
// one-line notice while the terminal is too small.
#include "viewer/screen.hpp"

#include <algorithm>

#include "tests/viewer/commands_fixture.hpp"
#include "viewer/command_loop.hpp"
#include "viewer/line_store.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {
namespace {

using testing::Padded;
using testing::ViewerTest;

constexpr char kDot = static_cast<char>(249);
constexpr char kMark = static_cast<char>(31);

TEST_F(ViewerTest, FrameTitleAndTextAreaInTheColourSet) {
  Start("tekst\r\n");
  EXPECT_EQ(console.RowText(1, 5, 76), kMainTitle);
  EXPECT_EQ(console.RowText(1, 1, 4), "\xD5\xCD\xCD\xCD");
  EXPECT_EQ(console.RowText(1, 77, 80), "\xCD\xCD\xCD\xB8");
  EXPECT_EQ(console.AttrAt(1, 5), 0x1F);
  EXPECT_EQ(console.AttrAt(1, 1), 0x1C);
  EXPECT_EQ(console.RowText(2, 1, 1), "\xB3");
  EXPECT_EQ(console.RowText(24, 80, 80), "\xB3");
  EXPECT_EQ(TextRow(1), Padded("tekst"));
  EXPECT_EQ(console.AttrAt(2, 2), 0x3E);
  EXPECT_EQ(console.AttrAt(24, 79), 0x3E);
  EXPECT_EQ(state.FoundAttr, 0x4F);
  EXPECT_EQ(tk.settings.ShadowColour, 0x07);
}

class MonochromeViewerTest : public ViewerTest {
 protected:
  MonochromeViewerTest() : ViewerTest(25, true) {}
};

TEST_F(MonochromeViewerTest, TheMonochromeSetIsUsedUnchanged) {
  Start("tekst\r\n");
  ShowStatusLine(state);
  EXPECT_EQ(console.AttrAt(2, 2), 0x07);
  EXPECT_EQ(console.AttrAt(25, 3), 0x70);
  EXPECT_EQ(console.AttrAt(1, 1), 0x0F);
  EXPECT_EQ(console.AttrAt(1, 5), 0x70);
  EXPECT_EQ(state.FoundAttr, 0x70);
  EXPECT_EQ(tk.settings.ShadowColour, 0x70);
  EXPECT_FALSE(tk.settings.MapMonoColours);
}

TEST_F(ViewerTest, TextRowsStartAtTheColumnOffset) {
  const std::string l127(127, 'a');
  const std::string l128 = std::string(127, 'b') + "Z";
  Start("\r\nabc\r\n" + l127 + "\r\n" + l128 + "\r\n");
  const struct {
    int col;
    std::string rows[4];
  } cases[] = {
      {1, {"", "abc", l127.substr(0, 78), l128.substr(0, 78)}},
      {3, {"", "c", l127.substr(2, 78), l128.substr(2, 78)}},
      {4, {"", "", l127.substr(3, 78), l128.substr(3, 78)}},  // a line of ColOffset - 1 characters
      {128, {"", "", "", "Z"}},
  };
  for (const auto& c : cases) {
    state.ColOffset = static_cast<std::int16_t>(c.col);
    RedrawText(state);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(TextRow(r + 1), Padded(c.rows[r])) << c.col << " " << r;
  }
}

// The ruler as described column by column: a label 10k centred on column 10k,
// a triangle on 10k + 5, dots elsewhere and on column 1.
char RulerColumn(int c) {
  if (c % 10 == 9) return static_cast<char>('0' + ((c + 1) / 10) / 10);
  if (c % 10 == 0) return static_cast<char>('0' + (c / 10) % 10);
  if (c % 10 == 1 && c > 1) return '0';
  if (c % 10 == 5) return kMark;
  return kDot;
}

TEST(RulerText, ShowsLabelsTrianglesAndDotsForEveryOffset) {
  for (int offset = 1; offset <= 128; ++offset) {
    std::string expected;
    for (int c = offset; c < offset + 78; ++c) expected.push_back(RulerColumn(c));
    ASSERT_EQ(RulerText(offset, 78), expected) << offset;
  }
  EXPECT_EQ(RulerText(1, 78).substr(0, 11), std::string(4, kDot) + kMark + std::string(3, kDot) + "010");
  EXPECT_EQ(RulerText(30, 78).substr(0, 6), std::string("30") + std::string(3, kDot) + kMark);
  EXPECT_EQ(RulerText(128, 78).substr(71, 4), "200" + std::string(1, kDot));
}

TEST_F(ViewerTest, TheRulerCoversTextRowOneUntilSwitchedOff) {
  Start(NumberedLines(50));
  ToggleRuler(state);
  EXPECT_TRUE(state.RulerOn);
  EXPECT_EQ(TextRow(1), RulerText(1, 78));
  for (int c = 2; c <= 79; ++c) ASSERT_EQ(console.AttrAt(2, c), 0x1F) << c;
  EXPECT_EQ(TextRow(2), Padded("Regel 2"));
  ToggleRuler(state);
  EXPECT_FALSE(state.RulerOn);
  EXPECT_EQ(TextRow(1), Padded("Regel 1"));
  EXPECT_EQ(console.AttrAt(2, 2), 0x3E);
}

// After each one-line move the text area must look exactly as after a full
// repaint, with the ruler on as well as off.
TEST_F(ViewerTest, OneLineMovesLeaveTheScreenAsARepaintWould) {
  Start(NumberedLines(50));
  for (bool ruler : {false, true}) {
    if (state.RulerOn != ruler) ToggleRuler(state);
    for (auto move : {LineDown, LineDown, LineUp, LineDown, LineUp, LineUp}) {
      move(state);
      const auto moved = console.Video().CopyOut(2, 1, 24, 80);
      RedrawText(state);
      ASSERT_EQ(console.Video().CopyOut(2, 1, 24, 80), moved) << "ruler " << ruler << " top " << state.TopLine;
    }
  }
}

}  // namespace
}  // namespace viewer

namespace viewer::testing {
namespace {

using platform::CharKey;
using platform::kKeyEnter;
using platform::kKeyEsc;
using platform::kKeyResize;

class ResizeTest : public CommandsTest {
 protected:
  void SetUp() override { Start(NumberedLines(100)); }
  // The terminal becomes rows x columns; the console tells it with the resize key.
  void Resize(int rows, int columns = 80) {
    console.SetDisplaySize(rows, columns);
    console.PushKey(kKeyResize);
  }
  std::string Row(int row, int from = 1, int to = 80) const { return console.RowText(row, from, to); }
  // The first presented frame of `rows` rows whose status row (its last) began with text; -1 when none.
  int StatusFrameOn(int rows, const std::string& text) const {
    const auto& frames = console.Frames();
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
      if (frames[i].size() == static_cast<size_t>(rows) * kColumns &&
          FrameRow(frames[i], rows, 2, 1 + static_cast<int>(text.size())) == text) {
        return i;
      }
    }
    return -1;
  }
};

TEST_F(ResizeTest, TheLoopFollowsTheRowsUpAndDown) {
  for (int rows : {35, 24, 25}) {
    SCOPED_TRACE(rows);
    Resize(rows, 100);
    console.PushKey(kKeyEsc);
    CommandLoop(state);
    EXPECT_EQ(console.Video().Rows(), rows);
    EXPECT_EQ(console.Video().Columns(), 80);
    EXPECT_EQ(state.TextRows, rows - 2);
    EXPECT_EQ(state.StatusRow, rows);
    EXPECT_EQ(state.LastTop, 100 - (rows - 2) + 1);
    EXPECT_EQ(TextRow(rows - 2), Padded("Regel " + std::to_string(rows - 2)));
    EXPECT_EQ(Row(rows, 1, 1), "\xD4");  // the bottom frame's corners on the last row
    EXPECT_EQ(Row(rows, 80, 80), "\xBE");
    EXPECT_EQ(Row(rows, 17, 36), Padded("Regel: 1 - " + std::to_string(rows - 2), 20));
    EXPECT_EQ(Row(1, 5, 76), std::string(kMainTitle));
  }
  console.PushKeys({platform::kKeyPgDn, kKeyEsc});  // a page is the new height
  CommandLoop(state);
  EXPECT_EQ(state.TopLine, 24);
}

// A resize while a hit is marked redraws the text with the mark on it.
TEST_F(ResizeTest, AResizeWhileAHitIsMarkedKeepsTheMark) {
  console.PushText("Regel 50");
  console.PushKeys({kKeyEnter, CharKey('J')});
  Resize(30);
  console.PushKey(CharKey('x'));  // ends the mark
  Run(CharKey('Z'));
  ASSERT_EQ(state.TopLine, 48);
  const auto& frames = console.Frames();
  const auto resized = std::find_if(frames.begin(), frames.end(), [](const auto& frame) { return frame.size() == 30u * kColumns; });
  ASSERT_NE(resized, frames.end());
  const auto& marked = *resized;
  EXPECT_EQ(FrameRow(marked, 30, 17, 30), "Regel: 48 - 75");
  for (int c = 2; c <= 9; ++c) EXPECT_EQ(FrameAttr(marked, 4, c), state.FoundAttr) << c;
  EXPECT_EQ(FrameAttr(marked, 4, 10), state.TextAttr);
  for (int c = 2; c <= 9; ++c) EXPECT_EQ(console.AttrAt(4, c), state.TextAttr) << c;  // and gone after the key
}

TEST_F(ResizeTest, APromptANoticeAndTheHelpStayThroughAResize) {
  console.PushKey(CharKey('G'));
  Resize(30);
  console.PushText("50");
  console.PushKeys({kKeyEnter, kKeyEsc});
  CommandLoop(state);
  EXPECT_GE(StatusFrameOn(30, "Ga naar regel: 1"), 0);
  EXPECT_EQ(state.TopLine, 50);

  console.PushKey(CharKey('5'));  // the digit of S, then the notice of a bookmark not placed
  Resize(26);
  console.PushKey(CharKey('x'));
  Run(CharKey('S'));
  EXPECT_GE(StatusFrameOn(26, "Halte 5 niet geplaatst. Druk een toets in..."), 0);

  console.PushKey(platform::kKeyF1);
  Resize(40);
  console.PushKey(kKeyEsc);  // closes the help
  console.PushKey(kKeyEsc);  // ends the loop
  console.RecordFrames(true);
  CommandLoop(state);
  // While the help stood on the larger screen: its title, and text below it.
  bool seen = false;
  for (const auto& frame : console.Frames()) {
    if (frame.size() == 40u * 80 && FrameRow(frame, 3, 35, 46) == " Commando's " &&
        FrameRow(frame, 30, 2, 9) == "Regel 78") {
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(TextRow(1), Padded("Regel 50"));
  EXPECT_EQ(TextRow(38), Padded("Regel 87"));
}

TEST_F(ResizeTest, BelowEightyByTwentyFourANoticeStandsUntilTheSizeSuffices) {
  state.RulerOn = true;
  RedrawText(state);
  ShowStatusLine(state);
  const auto before = console.Video().CopyOut(1, 1, 25, 80);
  console.PushKeys({kKeyResize});
  console.SetDisplaySize(20, 70);
  console.onIdle = [this](platform::HeadlessConsole& c) {
    // Only the notice on the terminal; G is dropped, not carried out.
    EXPECT_EQ(c.Video().Rows(), 20);
    EXPECT_EQ(c.RowText(1, 1, 40), "Venster te klein: minstens 80 x 24 nodig");
    EXPECT_EQ(c.RowText(2, 1, 70), std::string(70, ' '));
    c.onIdle = nullptr;
    c.PushKey(CharKey('G'));
    c.SetDisplaySize(25, 80);
    c.PushKeys({kKeyResize, kKeyEsc});
  };
  CommandLoop(state);
  EXPECT_EQ(console.Video().CopyOut(1, 1, 25, 80), before);
  EXPECT_EQ(state.TopLine, 1);
  EXPECT_FALSE(tk.DisplayTooSmall());
}

TEST_F(ResizeTest, EscWhileTooSmallStillEndsTheViewer) {
  Resize(10, 40);
  console.PushKey(kKeyEsc);
  CommandLoop(state);  // returns: Esc passed
  EXPECT_TRUE(tk.DisplayTooSmall());
}

}  // namespace
}  // namespace viewer::testing
