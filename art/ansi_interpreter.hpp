// The ANSI driver of DOS (ANSI.SYS) as it drew a picture written to the
// screen, onto a canvas that grows downward instead of scrolling:
//
//   ESC[...m      colours and modes: 0 reset, 1 bold (bright foreground),
//                 5 blink, 7 reverse, 8 concealed, 30-37 and 40-47 the eight
//                 colours of each plane, 39 and 49 their defaults, 22, 25,
//                 27, 28 the modes off; several in one sequence
//   ESC[nA B C D  cursor up, down, forward, back (n missing or 0: 1), stopping
//                 at the top, the left and the right edge
//   ESC[r;cH, f   cursor to row r, column c (from 1; missing or 0: 1)
//   ESC[s, u      save and restore the cursor
//   ESC[J         clear: as ANSI.SYS, whatever its number, the whole screen
//                 (here the canvas) in the current colours, cursor home
//   ESC[K         clear to the end of the line (1K to its start, 2K all of it)
//   ESC[=7h, l    wrap at the last column on (the default) or off
//
// CR goes to column 1; LF to the next row and column 1 (DOS files end lines
// with CR LF, so both read alike); a tab writes blanks to the next multiple
// of 8; backspace goes one column back; the bell makes no sound; Ctrl-Z ends
// the picture; every other byte is the PC's glyph for it. A character in the
// last column wraps to the next row at once, as ANSI.SYS did. Any other
// sequence is read to its end and skipped; an ESC not followed by "[" is
// dropped. The interpreter keeps its state between calls, so a picture may
// come in pieces cut anywhere.
#pragma once

#include <cstdint>
#include <string_view>

#include "art/art_canvas.hpp"

namespace art {

class AnsiInterpreter {
 public:
  explicit AnsiInterpreter(ArtCanvas& canvas) : canvas_(canvas) {}

  // Draws the next bytes of the picture. pictures (null, or one flag per
  // byte) marks the bytes that stand for a character decoded from UTF-8:
  // they are glyphs whatever their value, never a control.
  void Feed(std::string_view bytes, const bool* pictures = nullptr);
  // True once Ctrl-Z ended the picture: the rest is not drawn.
  bool Ended() const { return ended_; }

  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  // The attribute characters are written in now.
  std::uint8_t Attribute() const;

 private:
  enum class State { Text, Escape, Sequence };
  static constexpr int kMostParameters = 16;

  void Text(unsigned char byte);
  void Sequence(unsigned char byte);
  void Carry(unsigned char final);
  void Write(std::uint8_t ch);
  void SelectGraphics();
  void SetColoursFrom(int code);
  void ClearLine(int how);
  // The parameter at i; fallback where it is missing or 0.
  int Parameter(int i, int fallback) const;

  ArtCanvas& canvas_;
  State state_ = State::Text;
  bool ended_ = false;
  int row_ = 1, column_ = 1;
  int savedRow_ = 1, savedColumn_ = 1;
  bool wrap_ = true;
  // The graphics modes: colours 0-7 of both planes and the modes on them.
  int foreground_ = 7, background_ = 0;
  bool bold_ = false, blink_ = false, reverse_ = false, concealed_ = false;
  // The sequence being read: its parameters, and whether it is private
  // ("=", "?", "<" or ">" first) or has intermediate bytes.
  int parameters_[kMostParameters] = {};
  int count_ = 0;  // parameters begun (the one being read included)
  bool privateMark_ = false, intermediate_ = false;
};

}  // namespace art
