// TextScreen: the intro's one 80 x 25 screen of cells with a cursor and a
// current attribute, and the primitives every intro screen is told in.
//
// Writing rules kept here:
// - a character written into column 80 of rows 1-23 moves the cursor to
//   column 1 of the next row;
// - rows 1-24 are the scroll area, row 25 never scrolls; a character written
//   into column 80 of row 24 or 25 leaves the cursor in an end-of-row state
//   (reported as column 1) and the next character written first scrolls rows
//   1-24 up and goes to column 1 of row 24; a cursor move ends the state;
// - WriteText moves to the next row first when a string of at most 80
//   characters does not fit in the rest of the row.
//
// Control codes in written text (text read from the disk's files may hold them):
//   7 sounds the bell; 9 writes blanks up to the next tab stop (columns 9, 17,
//   ... 73, then the next row); 10 and 13 act like EndLine; 11 puts the cursor
//   home (row 1, column 1); 12 clears the screen; 28, 29, 30 and 31 move the
//   cursor one cell right, left, up and down, stopping at the screen's edge and
//   never scrolling (from the end-of-row state they start at column 80).
//   Every other code is shown as its glyph.
//
// The video memory is 80 x 25 at the top left of the display. When the display
// is smaller, the screen is clipped, and a cursor position off the display is
// error 5 like any other position off the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "intro/error_report.hpp"
#include "platform/pc/console.hpp"

namespace intro {

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kScrollRows = 24;

  // Takes over the console's video memory; the cursor starts at (1, 1) and
  // hidden, the attribute at 7.
  explicit TextScreen(platform::Console& console);

  // Puts the cursor on (row, column); off the screen or display: error 5.
  void MoveCursor(int row, int column);
  // Writes text at the cursor in the current attribute (rules above).
  void WriteText(std::string_view text);
  // Cursor to column 1 of the next row; from rows 24 and 25 scrolls rows 1-24.
  void EndLine();
  // Writes blanks up to column - 1, so the next character goes to column.
  void PadToColumn(int column);
  // Foreground 0-31 (16-31 blink), background 0-15 (shown modulo 8); else error 5.
  void SetColors(int foreground, int background);
  // Every cell a blank in the current attribute; cursor to (1, 1).
  void ClearScreen();
  // Asks for an 80 x 25 display when it is smaller; a display that grows is
  // cleared (a mode change); one that stays smaller is left clipped.
  void SetTextMode();
  // The character of a cell; off the screen or display: error 5.
  int ReadCellCharacter(int row, int column);
  int CursorRow() const { return row_; }
  // Column 1 while in the end-of-row state.
  int CursorColumn() const { return endOfRow_ ? 1 : column_; }
  int Attribute() const { return attr_; }

  // Takes one queued key without waiting: "" when none, 1 character, or
  // 0 and the scan code for a key without a character.
  std::string PollKey();
  // Empties the key queue: every key typed so far is thrown away, a lone Esc
  // still waiting to be told from an escape sequence included.
  void FlushKeys();
  // Presents, then waits for one key and takes it (its value is not used).
  void WaitForKey();
  // Presents, then waits PauseTicks(seconds) tick changes; seconds 0-86400, else error 5.
  void Pause(int seconds);
  // seconds x 18.20648193359375, rounded to the nearest whole number, halves to even.
  static std::uint64_t PauseTicks(int seconds);

  // Records where the program is, for the error report's place number.
  void MarkPlace(int place) { place_ = place; }
  int Place() const { return place_; }
  // Writes the report "Error n at pgm-ctr: place" (n >= 256: "Error n") on
  // the next row in light grey on black, presents, and ends the program with
  // exit code 1 and explanation (empty: the number's general one) as the
  // line main writes on standard error.
  [[noreturn]] void StopWithError(ErrorNumber number, std::string explanation = {});
  // Shows the cursor and presents: the screen as the module gets it.
  void ReadyForHandOver();

  void Present();
  platform::Console& Console() { return console_; }

 private:
  bool OnDisplay(int row, int column) const;
  void CheckPosition(int row, int column);
  void PutCharacter(std::uint8_t ch);
  void ControlCode(std::uint8_t code);
  void Tab();
  void StepCursor(int rowStep, int columnStep);
  void ScrollUp();
  void SyncCursor();

  platform::Console& console_;
  platform::VideoMemory& video_;
  std::uint8_t attr_ = 0x07;
  int row_ = 1;
  int column_ = 1;
  bool endOfRow_ = false;
  int place_ = 0;
};

}  // namespace intro
