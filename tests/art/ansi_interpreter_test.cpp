// The ANSI driver, one table of escape sequences and the cells they leave:
// every graphics code, each cursor move at the canvas's edges, save and
// restore, the clears, the line ends, wrap, tabs and the bytes that end or
// break a sequence. The canvas is 8 columns wide unless a case says more, so
// the edges are near.
#include "art/ansi_interpreter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace art {
namespace {

// One cell a case expects. Rows and columns count from 1, as in the escape sequences themselves,
// so {1, 8, 'H', 0x07} is the last cell of the top row on a canvas of 8 columns.
struct CellCheck {
  int row, column;
  char ch;
  // The PC's attribute byte: the foreground in bits 0-2, bright in bit 3, the background in bits
  // 4-6, blink in bit 7. The colours stand in the PC's order, not ANSI's, so 31 gives 4 and 34
  // gives 1. Traced for 1;5;36;41: foreground 3 and bright 8 make 0x0B, background 4 adds 0x40 and
  // blink 0x80, together 0xCB.
  std::uint8_t attr;
};

struct Case {
  const char* name;
  // A string built from a bare literal ends at its first NUL, so a case that feeds a NUL must give
  // the length too, as the one with the PC's glyphs does with 4.
  std::string input;
  // Only a written cell makes the picture grow, not the cursor's travels: two line feeds, one row
  // up and an X leave 2 rows, though the cursor has been on row 3. A clear takes the rows back.
  int rows;                      // the canvas's rows afterwards
  // The cursor may stand below the last row: a character in column 8 wraps at once, so "A" to "H"
  // leave 1 row and the cursor at 2,1. With the wrap off it stays in column 8.
  int cursorRow, cursorColumn;   // the cursor afterwards
  // Cells not listed here are not checked, so a case must name the blanks it cares about, as the
  // clears do.
  std::vector<CellCheck> cells;  // cells that must hold this
  // Last in the struct so that a case may leave it out. The first tab case needs 16, since its B
  // lands in column 9, which a canvas of 8 does not have.
  int columns = 8;
};

// One case a line (or two), as the table reads best.
// clang-format off
const Case kCases[] = {
    // Graphics: each code, alone and combined.
    {"plain text in light grey on black", "AB", 1, 1, 3, {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}}},
    {"1 is bold: the bright foreground", "\x1B[1mA", 1, 1, 2, {{1, 1, 'A', 0x0F}}},
    {"5 blinks", "\x1B[5mA", 1, 1, 2, {{1, 1, 'A', 0x87}}},
    {"7 reverses the colours", "\x1B[31;42;7mA", 1, 1, 2, {{1, 1, 'A', 0x42}}},
    {"7 with bold brightens what is shown in front", "\x1B[1;7mA", 1, 1, 2, {{1, 1, 'A', 0x78}}},
    {"8 conceals: the foreground is the background", "\x1B[44;8mA", 1, 1, 2, {{1, 1, 'A', 0x11}}},
    {"0 resets everything", "\x1B[1;5;7;8;31;44mA\x1B[0mB", 1, 1, 3, {{1, 2, 'B', 0x07}}},
    {"an empty sequence is 0", "\x1B[1;33mA\x1B[mB", 1, 1, 3, {{1, 1, 'A', 0x0E}, {1, 2, 'B', 0x07}}},
    {"an empty parameter is 0", "\x1B[1m\x1B[;33mA", 1, 1, 2, {{1, 1, 'A', 0x06}}},
    {"30-37: the eight foregrounds in ANSI's order", "\x1B[30mA\x1B[31mB\x1B[32mC\x1B[33mD\x1B[34mE\x1B[35mF\x1B[36mG\x1B[37mH",
     1, 2, 1, {{1, 1, 'A', 0x00}, {1, 2, 'B', 0x04}, {1, 3, 'C', 0x02}, {1, 4, 'D', 0x06},
               {1, 5, 'E', 0x01}, {1, 6, 'F', 0x05}, {1, 7, 'G', 0x03}, {1, 8, 'H', 0x07}}},
    {"40-47: the eight backgrounds", "\x1B[40mA\x1B[41mB\x1B[42mC\x1B[43mD\x1B[44mE\x1B[45mF\x1B[46mG\x1B[47mH",
     1, 2, 1, {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x47}, {1, 3, 'C', 0x27}, {1, 4, 'D', 0x67},
               {1, 5, 'E', 0x17}, {1, 6, 'F', 0x57}, {1, 7, 'G', 0x37}, {1, 8, 'H', 0x77}}},
    {"39 and 49 give each plane its default", "\x1B[31;44m\x1B[39mA\x1B[49mB", 1, 1, 3, {{1, 1, 'A', 0x17}, {1, 2, 'B', 0x07}}},
    {"22 25 27 28 switch their modes off", "\x1B[1;5;7;8m\x1B[22;25;27;28mA", 1, 1, 2, {{1, 1, 'A', 0x07}}},
    {"bold, colours and blink in one sequence", "\x1B[1;5;36;41mA", 1, 1, 2, {{1, 1, 'A', 0xCB}}},
    {"underline and other codes the PC lacks change nothing", "\x1B[2;3;4;9;53mA", 1, 1, 2, {{1, 1, 'A', 0x07}}},
    {"another palette's numbers are no modes", "\x1B[38;5;5;48;2;1;5;7mA", 1, 1, 2, {{1, 1, 'A', 0x07}}},
    // Cursor moves and their edges.
    {"up stops at the top", "\x1B[5AX", 1, 1, 2, {{1, 1, 'X', 0x07}}},
    {"up one row", "\n\n\x1B[AX", 2, 2, 2, {{2, 1, 'X', 0x07}}},
    {"down without a number: one row", "\x1B[BX", 2, 2, 2, {{2, 1, 'X', 0x07}}},
    {"down as far as asked: the picture grows", "\x1B[30BX", 31, 31, 2, {{31, 1, 'X', 0x07}}},
    {"forward stops at the last column", "\x1B[20CX", 1, 2, 1, {{1, 8, 'X', 0x07}}},
    {"forward 0 is forward 1", "\x1B[0CX", 1, 1, 3, {{1, 2, 'X', 0x07}}},
    {"back stops at the first column", "AB\x1B[9DX", 1, 1, 2, {{1, 1, 'X', 0x07}, {1, 2, 'B', 0x07}}},
    {"back two", "ABC\x1B[2DX", 1, 1, 3, {{1, 2, 'X', 0x07}}},
    {"H to row and column", "\x1B[3;5HX", 3, 3, 6, {{3, 5, 'X', 0x07}}},
    {"H alone goes home", "AB\x1B[HX", 1, 1, 2, {{1, 1, 'X', 0x07}}},
    {"H with the row missing", "\x1B[;4HX", 1, 1, 5, {{1, 4, 'X', 0x07}}},
    {"H with the column missing", "\x1B[2HX", 2, 2, 2, {{2, 1, 'X', 0x07}}},
    {"H past the right edge stops at it", "\x1B[1;99HX", 1, 2, 1, {{1, 8, 'X', 0x07}}},
    {"f as H", "\x1B[2;3fX", 2, 2, 4, {{2, 3, 'X', 0x07}}},
    {"a far row: a tall picture", "\x1B[64000;1HX", 64000, 64000, 2, {{64000, 1, 'X', 0x07}}},
    // Save and restore.
    {"restore goes back to the saved place", "AB\x1B[s\x1B[3;1HC\x1B[uD", 3, 1, 4, {{1, 3, 'D', 0x07}, {3, 1, 'C', 0x07}}},
    {"restore without a save goes home", "AB\x1B[uX", 1, 1, 2, {{1, 1, 'X', 0x07}}},
    {"the colours are not saved with the place", "\x1B[s\x1B[31m\x1B[uX", 1, 1, 2, {{1, 1, 'X', 0x04}}},
    // Clears.
    {"2J clears all in the colours of the moment and goes home", "AB\r\nCD\x1B[44m\x1B[2JX", 1, 1, 2,
     {{1, 1, 'X', 0x17}, {1, 2, ' ', 0x17}, {1, 8, ' ', 0x17}}},
    {"J with any number clears all, as ANSI.SYS did", "AB\r\nCD\x1B[0JX", 1, 1, 2, {{1, 1, 'X', 0x07}, {1, 2, ' ', 0x07}}},
    {"K clears to the end of the line", "ABCDEF\x1B[3D\x1B[41m\x1B[K", 1, 1, 4,
     {{1, 3, 'C', 0x07}, {1, 4, ' ', 0x47}, {1, 8, ' ', 0x47}}},
    {"1K clears to the start of the line", "ABCDEF\x1B[3D\x1B[1K", 1, 1, 4, {{1, 4, ' ', 0x07}, {1, 5, 'E', 0x07}}},
    {"2K clears the line", "ABCDEF\x1B[41m\x1B[2K", 1, 1, 7, {{1, 1, ' ', 0x47}, {1, 8, ' ', 0x47}}},
    // Line ends, wrap, tabs and the other controls.
    {"CR goes to the first column", "AB\rC", 1, 1, 2, {{1, 1, 'C', 0x07}, {1, 2, 'B', 0x07}}},
    {"LF goes to the next row's first column", "AB\nC", 2, 2, 2, {{2, 1, 'C', 0x07}}},
    {"CR LF is one line end", "AB\r\nC", 2, 2, 2, {{2, 1, 'C', 0x07}}},
    {"the last column wraps at once", "ABCDEFGHI", 2, 2, 2, {{1, 8, 'H', 0x07}, {2, 1, 'I', 0x07}}},
    {"a full row and its line end leave an empty row, as on DOS", "ABCDEFGH\r\nX", 3, 3, 2, {{3, 1, 'X', 0x07}}},
    {"=7l stops the wrap: the last column is written over", "\x1B[=7lABCDEFGHI", 1, 1, 8, {{1, 8, 'I', 0x07}}},
    {"=7h starts it again", "\x1B[?7l\x1B[=7hABCDEFGHI", 2, 2, 2, {{2, 1, 'I', 0x07}}},
    {"a tab writes blanks to the next multiple of 8", "\x1B[44mA\tB", 1, 1, 10,
     {{1, 2, ' ', 0x17}, {1, 8, ' ', 0x17}, {1, 9, 'B', 0x17}}, 16},
    {"a tab at the last stop wraps", "ABCDEFG\tX", 2, 2, 2, {{1, 8, ' ', 0x07}, {2, 1, 'X', 0x07}}},
    {"backspace goes one column back", "AB\bC", 1, 1, 3, {{1, 2, 'C', 0x07}}},
    {"the bell writes nothing", "A\aB", 1, 1, 3, {{1, 2, 'B', 0x07}}},
    {"Ctrl-Z ends the picture", "A\x1A" "B\x1B[2J", 1, 1, 2, {{1, 1, 'A', 0x07}, {1, 2, ' ', 0x07}}},
    {"other controls are the PC's glyphs", std::string("\x01\x7F\xFF\x00", 4), 1, 1, 5,
     {{1, 1, '\x01', 0x07}, {1, 2, '\x7F', 0x07}, {1, 3, '\xFF', 0x07}, {1, 4, '\0', 0x07}}},
    // Sequences skipped or broken off.
    {"an ESC without [ is dropped", "\x1BXA", 1, 1, 3, {{1, 1, 'X', 0x07}, {1, 2, 'A', 0x07}}},
    {"unknown sequences are read to their end and skipped", "\x1B[?25lA\x1B[6nB\x1B[1;2;3zC\x1B[1 qD", 1, 1, 5,
     {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}, {1, 3, 'C', 0x07}, {1, 4, 'D', 0x07}}},
    {"a control breaks a sequence off and counts", "\x1B[1\nA", 2, 2, 2, {{2, 1, 'A', 0x07}}},
    {"an ESC inside a sequence starts a new one", "\x1B[1\x1B[31mA", 1, 1, 2, {{1, 1, 'A', 0x04}}},
    {"huge numbers are numbers", "\x1B[99999999999999AX\x1B[99999999999999999DY", 1, 1, 2, {{1, 1, 'Y', 0x07}}},
    {"many parameters: the first 16 count", "\x1B[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;31;44mA", 1, 1, 2, {{1, 1, 'A', 0x04}}},
};
// clang-format on

TEST(AnsiInterpreter, SequencesAndTheirCells) {
  for (const Case& c : kCases) {
    // A new canvas and driver for each case, so that colours, a saved place or a wrap switched off
    // cannot leak into the next. The driver draws on this canvas, which is declared first and so
    // outlives it.
    ArtCanvas canvas(c.columns);
    AnsiInterpreter driver(canvas);
    driver.Feed(c.input);
    // EXPECT rather than ASSERT, so one wrong case does not hide those after it; the name in the
    // message tells which it was.
    EXPECT_EQ(canvas.Rows(), c.rows) << c.name;
    EXPECT_EQ(driver.CursorRow(), c.cursorRow) << c.name;
    EXPECT_EQ(driver.CursorColumn(), c.cursorColumn) << c.name;
    for (const CellCheck& check : c.cells) {
      const platform::Cell cell = canvas.At(check.row, check.column);
      // The cast is needed where char is signed: '\xFF' would then be -1 and never equal the glyph
      // 255.
      EXPECT_EQ(cell.ch, static_cast<std::uint8_t>(check.ch)) << c.name << " at " << check.row << "," << check.column;
      EXPECT_EQ(cell.attr, check.attr) << c.name << " at " << check.row << "," << check.column;
    }
  }
}

// However the bytes are cut into pieces, the picture is the same.
TEST(AnsiInterpreter, APictureInPiecesIsThePictureWhole) {
  for (const Case& c : kCases) {
    ArtCanvas whole(c.columns), pieces(c.columns);
    // This driver lives for one statement only; the picture stays behind in the canvas.
    AnsiInterpreter(whole).Feed(c.input);
    // One driver must take all the pieces, because it holds the half-read sequence between calls:
    // in "\x1B[1mA" the number and its final letter arrive in separate calls.
    AnsiInterpreter driver(pieces);
    // The view points at the loop's own copy of the byte, which is gone after the call, so the
    // driver must take over what it needs before Feed returns.
    for (const char byte : c.input) driver.Feed(std::string_view(&byte, 1));
    // ASSERT, because the loop below reads these rows from both canvases and must not ask for one
    // that the pieces never reached.
    ASSERT_EQ(pieces.Rows(), whole.Rows()) << c.name;
    for (int row = 1; row <= whole.Rows(); ++row) {
      // Compares every cell of the row, also those the table does not name. This form of
      // std::equal takes the second row to be as long as the first, which holds as both canvases
      // have c.columns columns.
      EXPECT_TRUE(std::equal(whole.Row(row).begin(), whole.Row(row).end(), pieces.Row(row).begin())) << c.name;
    }
  }
}

TEST(AnsiInterpreter, BytesDecodedFromUtf8AreGlyphsNeverControls) {
  ArtCanvas canvas(8);
  AnsiInterpreter driver(canvas);
  const std::string bytes = "\x1B[31m\x1B\x0D\x1A";  // the last three stand for the pictures ←, ♪ and →
  // One flag for each byte: the five of "\x1B[31m" are still obeyed, the three after them are
  // drawn.
  const bool pictures[] = {false, false, false, false, false, true, true, true};
  driver.Feed(bytes, pictures);
  // Read as a control, the final 0x1A would be Ctrl-Z and end the picture.
  EXPECT_FALSE(driver.Ended());
  // The attribute 0x04 shows that the unflagged sequence before it did set red.
  EXPECT_EQ(canvas.At(1, 1), (platform::Cell{0x1B, 0x04}));
  EXPECT_EQ(canvas.At(1, 2), (platform::Cell{0x0D, 0x04}));
  EXPECT_EQ(canvas.At(1, 3), (platform::Cell{0x1A, 0x04}));
}

// A picture may not grow past the canvas's cells: what falls below is
// dropped, and the canvas says it was cut.
TEST(AnsiInterpreter, WritesBelowTheLastRowAreDroppedAndTheCanvasIsCut) {
  // The second argument is the most cells the canvas may hold: 32 cells at 8 a row make 4 rows.
  ArtCanvas canvas(8, 8 * 4);
  AnsiInterpreter driver(canvas);
  // A lands on row 1; the move of 99 rows goes past row 4, so B is dropped and the canvas marked
  // as cut. The H then brings the cursor back to row 2, where C is written as usual: a cut does
  // not stop the driver.
  driver.Feed("A\x1B[99BB\x1B[2;1HC");
  EXPECT_EQ(canvas.MostRows(), 4);
  // The dropped B adds no rows; the lowest cell written is C's.
  EXPECT_EQ(canvas.Rows(), 2);
  EXPECT_TRUE(canvas.Cut());
  EXPECT_EQ(canvas.At(2, 1).ch, 'C');
  driver.Feed("\x1B[2J");
  EXPECT_FALSE(canvas.Cut());  // what was cut is cleared away
}

}  // namespace
}  // namespace art
