// The viewer following the terminal's size: the geometry, the text area and
// the status line in the loop, a prompt, a notice and the help window kept
// through a resize, and the one-line notice while the terminal is too small.
#include <gtest/gtest.h>

#include "tests/viewer/commands_fixture.hpp"
#include "viewer/screen.hpp"
#include "viewer/status_line.hpp"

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
