// The text screen's rules: writing at the scroll area's edge, the end-of-row
// state, control codes, colours, pauses, keys and the error report.
#include "intro/text_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

using intro::TextScreen;
using intro_test::RunToEnd;

// Every row r starts filled with the letter 'a' + r - 1, so a scroll shows.
void FillRows(platform::HeadlessConsole& console) {
  for (int r = 1; r <= 25; ++r) {
    console.Video().Fill(r, 1, r, 80, platform::Cell{static_cast<std::uint8_t>('a' + r - 1), 0x07});
  }
}
// Works only after FillRows and for at most one scroll: row 2's 'b' then stands in the top left
// cell. Without a scroll that cell holds 'a', or whatever the case wrote there.
bool Scrolled(const platform::HeadlessConsole& console) { return console.RowText(1, 1, 1) == "b"; }

struct WriteCase {
  const char* name;
  int row, column;
  std::string text;
  // After a character in column 80 the reported column is 1. The reported row moves on from row
  // 23, but stays the same on rows 24 and 25, where a scroll is still pending.
  int cursorRow, cursorColumn;  // as reported
  bool scrolled;
  // Taken after any scroll: text begun on row 24 is expected on row 23 once the area has moved up.
  int firstRow, firstColumn;  // where the text's first character landed
};

// Text that fits on the rest of the row stays there: 17 characters from column 64 end in column 64
// + 16 = 80. From column 65 they would need column 81, so the line is ended first. Text too long
// for any row, started in column 1, is not moved but runs on after column 80.
TEST(TextScreenWrite, EdgeRowsAndColumn80) {
  const std::string s17(17, 'X'), s80(80, 'X'), s81 = std::string(80, 'X') + "Y";
  const WriteCase cases[] = {
      {"17 at row 25 col 63 fills 63-79", 25, 63, s17, 25, 80, false, 25, 63},
      {"17 at row 25 col 64 ends in column 80 without a scroll", 25, 64, s17, 25, 1, false, 25, 64},
      {"17 at row 25 col 65 does not fit: line end scrolls", 25, 65, s17, 24, 18, true, 24, 1},
      {"2 at row 24 col 80 do not fit: line end scrolls", 24, 80, "XX", 24, 3, true, 24, 1},
      {"1 at row 23 col 80 moves to the next row", 23, 80, "X", 24, 1, false, 23, 80},
      {"80 at row 24 fill it without a scroll", 24, 1, s80, 24, 1, false, 24, 1},
      {"81 at row 24 go on at row 24 after a scroll", 24, 1, s81, 24, 2, true, 23, 1},
      {"81 at row 25 go on at row 24; row 25 stays", 25, 1, s81, 24, 2, true, 25, 1},
      {"80 at row 1 go on to row 2", 1, 1, s80, 2, 1, false, 1, 1},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new console for each case, since Scrolled can recognise only the first scroll.
    platform::HeadlessConsole console;
    FillRows(console);
    TextScreen screen(console);
    screen.MoveCursor(c.row, c.column);
    screen.WriteText(c.text);
    EXPECT_EQ(screen.CursorRow(), c.cursorRow);
    EXPECT_EQ(screen.CursorColumn(), c.cursorColumn);
    EXPECT_EQ(Scrolled(console), c.scrolled);
    EXPECT_EQ(console.Video().At(c.firstRow, c.firstColumn).ch, 'X');
  }
}

TEST(TextScreenWrite, EndOfRowStateScrollsOnlyOnTheNextWrite) {
  platform::HeadlessConsole console;
  FillRows(console);
  TextScreen screen(console);
  // Filling the last cell of row 25 only leaves a scroll pending. The next character carries it
  // out: rows 1 to 24 move up, and 'B' lands at the start of the blanked row 24.
  screen.MoveCursor(25, 80);
  screen.WriteText("A");
  EXPECT_FALSE(Scrolled(console));
  EXPECT_EQ(screen.CursorColumn(), 1);
  screen.WriteText("B");
  EXPECT_TRUE(Scrolled(console));
  EXPECT_EQ(console.RowText(24, 1, 2), "B ");  // row 24 blanked, then B
  // Row 25 lies outside the scroll area, so its own 'y' and the 'A' just written are both still
  // there.
  EXPECT_EQ(console.RowText(25, 79, 80), "yA");

  // A cursor move ends the state: nothing scrolls.
  platform::HeadlessConsole moved;
  FillRows(moved);
  TextScreen other(moved);
  // The same pending scroll, now on row 24. If the move did not cancel it, writing 'B' would shift
  // the screen.
  other.MoveCursor(24, 80);
  other.WriteText("A");
  other.MoveCursor(5, 5);
  other.WriteText("B");
  EXPECT_FALSE(Scrolled(moved));
  EXPECT_EQ(moved.RowText(5, 5, 5), "B");
}

// All three rows end at row 24, column 1, but by different ways: row 23 just steps down, row 24
// scrolls, and row 25 scrolls and moves the cursor up into the scroll area.
TEST(TextScreenWrite, EndLineScrollsFromRows24And25Only) {
  for (int row : {23, 24, 25}) {
    SCOPED_TRACE(row);
    platform::HeadlessConsole console;
    FillRows(console);
    TextScreen screen(console);
    screen.MoveCursor(row, 40);
    screen.EndLine();
    EXPECT_EQ(screen.CursorRow(), 24);
    EXPECT_EQ(screen.CursorColumn(), 1);
    EXPECT_EQ(Scrolled(console), row != 23);
    EXPECT_EQ(console.RowText(25, 1, 1), "y");
  }
}

TEST(TextScreenWrite, ScrolledRowIsBlankInTheCurrentAttribute) {
  platform::HeadlessConsole console;
  FillRows(console);
  TextScreen screen(console);
  screen.SetColors(14, 1);
  screen.MoveCursor(24, 1);
  screen.EndLine();
  EXPECT_EQ(console.RowText(24), std::string(80, ' '));
  // 0x1E is background 1 * 16 plus foreground 14. The last column is checked because the blank row
  // has to be coloured over its full width, although no text was written.
  EXPECT_EQ(console.AttrAt(24, 80), 0x1E);
  EXPECT_EQ(console.RowText(23, 1, 1), "x");
}

TEST(TextScreenWrite, ControlCodes) {
  struct Case {
    const char* name;
    int row, column;
    std::string text;
    int cursorRow, cursorColumn;
  };
  // Tab stops lie 8 columns apart at 1, 9, 17 and so on; after 73 the next would be 81, which is
  // off the row, so the tab ends on the next row. In the mixed case, two rights and a left take
  // column 10 to 11, and one up and two downs take row 3 to 4.
  const Case cases[] = {
      {"CR acts like a line end", 3, 10, "A\rB", 4, 2},
      {"LF acts like a line end", 3, 10, "A\nB", 4, 2},
      {"tab from column 1 to 9", 3, 1, "\t", 3, 9},
      {"tab from column 9 to 17", 3, 9, "\t", 3, 17},
      {"tab from column 75 to the next row", 3, 75, "\t", 4, 1},
      {"bell does not move the cursor", 3, 10, "\a", 3, 10},
      {"11 homes the cursor", 3, 10, "\x0B", 1, 1},
      {"28 right, 29 left, 30 up, 31 down", 3, 10, "\x1C\x1C\x1D\x1E\x1F\x1F", 4, 11},
      {"cursor moves stop at the edges", 1, 80, "\x1C\x1E", 1, 80},
      {"cursor moves stop at row 25 without a scroll", 25, 1, "\x1F\x1D", 25, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessConsole console;
    TextScreen screen(console);
    screen.MoveCursor(c.row, c.column);
    // One code per write, so the fits-on-the-row rule does not come in.
    for (char ch : c.text) screen.WriteText(std::string(1, ch));
    EXPECT_EQ(screen.CursorRow(), c.cursorRow);
    EXPECT_EQ(screen.CursorColumn(), c.cursorColumn);
  }
}

TEST(TextScreenWrite, BellFormFeedAndTabCells) {
  platform::HeadlessConsole console;
  FillRows(console);
  TextScreen screen(console);
  screen.MoveCursor(3, 1);
  // The bell takes no cell, so the tab still starts in column 1. It overwrites columns 1 to 8 with
  // blanks instead of skipping them, and 'X' lands in column 9.
  screen.WriteText("\a\tX");
  EXPECT_EQ(console.BellCount(), 1);
  EXPECT_EQ(console.RowText(3, 1, 9), "        X");
  screen.SetColors(7, 1);
  // The form feed clears all 25 rows, including row 25 that a scroll leaves alone, and homes the
  // cursor before 'Z' is written. The escape ends before 'Z' because that is no hexadecimal digit.
  screen.WriteText("\x0CZ");
  EXPECT_EQ(console.RowText(1, 1, 2), "Z ");
  EXPECT_EQ(console.RowText(25), std::string(80, ' '));
  EXPECT_EQ(console.AttrAt(25, 80), 0x17);
}

TEST(TextScreenWrite, PadToColumnWritesBlanksInTheCurrentAttribute) {
  platform::HeadlessConsole console;
  FillRows(console);
  TextScreen screen(console);
  screen.SetColors(14, 4);
  screen.MoveCursor(4, 2);
  // The target column is where the cursor ends and is not itself written: blanks fill columns 2 to
  // 9, while column 10 keeps its 'd' and its attribute.
  screen.PadToColumn(10);
  EXPECT_EQ(screen.CursorColumn(), 10);
  EXPECT_EQ(console.RowText(4, 1, 10), "d        d");
  EXPECT_EQ(console.AttrAt(4, 9), 0x4E);
  EXPECT_EQ(console.AttrAt(4, 10), 0x07);
}

TEST(TextScreenColors, SetColorsAttributes) {
  struct Case {
    int fore, back, attr;
  };
  // Foregrounds from 16 up set the blink bit, and only the low three bits of the background count.
  // So 31 on 0 gives 128 + 15 = 143, 0 on 9 gives 1 * 16 = 16, and 15 on 15 gives 7 * 16 + 15 =
  // 0x7F.
  const Case cases[] = {{31, 0, 143}, {0, 9, 16}, {14, 1, 0x1E}, {30, 4, 0xCE},
                        {15, 15, 0x7F}, {16, 0, 0x80}, {7, 0, 0x07}, {0, 8, 0x00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fore << " on " << c.back);
    platform::HeadlessConsole console;
    TextScreen screen(console);
    screen.SetColors(c.fore, c.back);
    EXPECT_EQ(screen.Attribute(), c.attr);
    // The attribute must also reach the cells, not just be reported back.
    screen.WriteText("A");
    EXPECT_EQ(console.AttrAt(1, 1), c.attr);
  }
}

TEST(TextScreenErrors, OutOfRangeIsError5OnTheNextRow) {
  struct Case {
    const char* name;
    void (*call)(TextScreen&);
  };
  // The values lie one step outside the accepted ranges: rows 1 to 25, columns 1 to 80,
  // foregrounds 0 to 31, backgrounds 0 to 15 and a pause of at most one day, 86400 seconds.
  const Case cases[] = {
      {"row 0", [](TextScreen& s) { s.MoveCursor(0, 1); }},
      {"row 26", [](TextScreen& s) { s.MoveCursor(26, 1); }},
      {"column 81", [](TextScreen& s) { s.MoveCursor(1, 81); }},
      {"read column 0", [](TextScreen& s) { (void)s.ReadCellCharacter(1, 0); }},
      {"foreground 32", [](TextScreen& s) { s.SetColors(32, 0); }},
      {"background 16", [](TextScreen& s) { s.SetColors(0, 16); }},
      {"foreground -1", [](TextScreen& s) { s.SetColors(-1, 0); }},
      {"pause 86401", [](TextScreen& s) { s.Pause(86401); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessConsole console;
    TextScreen screen(console);
    // The report quotes the place marked last, so a known number is set before the failing call.
    screen.MarkPlace(123);
    // Colours other than the default are set so that the 0x07 expected below shows the report does
    // not use the current attribute.
    screen.SetColors(14, 1);
    const auto outcome = RunToEnd([&] { c.call(screen); });
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.explanation, "een positie buiten het scherm of een kleur buiten het bereik");
    EXPECT_EQ(console.RowText(2, 1, 24), "Error 5 at pgm-ctr: 123 ");
    EXPECT_EQ(console.AttrAt(2, 1), 0x07);
  }
}

// Column 41 is within the 80 columns the program works with, so only the real display size can
// reject it. The explanation then names that size, unlike the one for ordinary range errors.
TEST(TextScreenErrors, PositionOffASmallDisplayIsError5) {
  platform::HeadlessConsole console;
  console.SetDisplaySize(25, 40);
  TextScreen screen(console);
  screen.SetTextMode();  // cannot grow: stays clipped
  screen.MoveCursor(25, 40);
  EXPECT_EQ(screen.ReadCellCharacter(1, 40), ' ');
  const auto outcome = RunToEnd([&] { screen.MoveCursor(1, 41); });
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.explanation, "een scherm van 80 kolommen en 25 regels is nodig (nu 40 x 25)");
}

TEST(TextScreenErrors, ReportForms) {
  // 258 carries no place; a report from row 25 stands on row 24 after a scroll.
  platform::HeadlessConsole console;
  FillRows(console);
  TextScreen screen(console);
  // A place is marked although error 258 leaves it out; without one, its absence from the report
  // would prove nothing.
  screen.MarkPlace(907);
  screen.MoveCursor(25, 3);
  RunToEnd([&] { screen.StopWithError(intro::ErrorNumber::ModuleTooLarge); });
  EXPECT_TRUE(Scrolled(console));
  EXPECT_EQ(console.RowText(24, 1, 10), "Error 258 ");
  EXPECT_EQ(console.RowText(25, 1, 1), "y");
  // The report also has to leave the cursor showing, since the program ends there.
  EXPECT_TRUE(console.Video().CursorVisible());

  platform::HeadlessConsole second;
  TextScreen other(second);
  other.MarkPlace(200);
  RunToEnd([&] { other.StopWithError(intro::ErrorNumber::FileNotFound); });
  EXPECT_EQ(second.RowText(2, 1, 25), "Error 53 at pgm-ctr: 200 ");
}

TEST(TextScreenPause, TicksRoundHalvesToEven) {
  struct Case {
    int seconds;
    std::uint64_t ticks;
  };
  // The PC timer ticks 1193182 / 65536 times a second, about 18.2. That makes 16384 s exactly
  // 298295.5 ticks, which rounds up to the even 298296, and 49152 s exactly 894886.5, which rounds
  // down to the even 894886. Plain rounding up would fail only the second of these.
  const Case cases[] = {{0, 0}, {1, 18}, {2, 36}, {3, 55}, {5, 91},
                        {16384, 298296}, {49152, 894886}, {86400, 1573043}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextScreen::PauseTicks(c.seconds), c.ticks) << c.seconds << " s";
  }
}

TEST(TextScreenPause, WaitsThatManyTickChangesAndKeepsKeys) {
  for (int seconds : {2, 3, 5}) {
    SCOPED_TRACE(seconds);
    platform::HeadlessConsole console;
    console.VirtualTime().Set(30);  // just before a tick boundary: the first change comes at once
    console.PushKey('k');
    TextScreen screen(console);
    const std::uint64_t before = console.Time().Ticks();
    const int presents = console.PresentCount();
    screen.Pause(seconds);
    // The pause counts tick changes, not milliseconds, so the count is exact even when the first
    // change comes early: 2 seconds are 36 changes wherever in a tick the wait begins.
    EXPECT_EQ(console.Time().Ticks() - before, TextScreen::PauseTicks(seconds));
    // The screen has to be presented at least once during the pause, or text written just before
    // it would not be seen.
    EXPECT_GT(console.PresentCount(), presents);
    // A key typed earlier neither shortens the pause nor gets lost; it stays queued for the next
    // poll.
    EXPECT_EQ(console.KeysLeft(), 1u);
  }
}

TEST(TextScreenKeys, PollKeyForms) {
  platform::HeadlessConsole console;
  TextScreen screen(console);
  EXPECT_EQ(screen.PollKey(), "");
  console.PushKey('a');
  console.PushKey(platform::kKeyF1);
  console.PushKeyAt(1000, 'z');
  EXPECT_EQ(screen.PollKey(), "a");
  // A key without a character gives two: a zero and the scan code, which for F1 is 59, or ';'. The
  // length is passed because the text starts with a zero and would otherwise be taken as empty.
  EXPECT_EQ(screen.PollKey(), std::string("\0;", 2));
  EXPECT_EQ(screen.PollKey(), "");  // not typed yet
  console.VirtualTime().Set(1000);
  EXPECT_EQ(screen.PollKey(), "z");
}

}  // namespace
