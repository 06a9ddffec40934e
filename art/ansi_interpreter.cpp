// The interpreter: a byte at a time through three states (text, after ESC,
// inside ESC[ ... final byte); the sequences ANSI.SYS knew are carried out
// on the canvas, every other one is read to its final byte and dropped.
#include "art/ansi_interpreter.hpp"

#include <algorithm>

#include "platform/pc/palette.hpp"

namespace art {

namespace {

// Turns a stream of bytes into cells on the canvas, with the cursor, modes and half-read sequence
// kept in members between calls. Feed hands each byte to Text or Sequence according to the state;
// a final byte goes on to Carry, which moves the cursor, clears, or changes the modes. Write
// places a glyph with the colours Attribute works out from those modes at that moment, so later
// mode changes leave drawn cells alone.
constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kEndOfFile = 0x1A;
constexpr int kTabStop = 8;
constexpr int kMostParameterValue = 999999;

}  // namespace

void AnsiInterpreter::Feed(std::string_view bytes, const bool* pictures) {
  for (std::size_t i = 0; i < bytes.size() && !ended_; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (pictures != nullptr && pictures[i]) {
      state_ = State::Text;  // a glyph breaks off any sequence
      Write(byte);
    } else if (state_ == State::Text) {
      Text(byte);
    } else if (state_ == State::Escape) {
      // The state goes back to text before Text sees the byte, because Text may set it again: in
      // ESC ESC [ the second ESC starts a new sequence.
      state_ = State::Text;
      if (byte == '[') {
        state_ = State::Sequence;
        count_ = 0;
        privateMark_ = intermediate_ = false;
        // Digits are added onto what a parameter holds, so values left from the last sequence
        // would leak into this one.
        std::fill(std::begin(parameters_), std::end(parameters_), 0);
      } else {
        Text(byte);  // the ESC alone is dropped
      }
    } else {
      Sequence(byte);
    }
  }
}

// Reverse swaps the planes before bold brightens, so bold falls on the colour now in front: the
// default 7 on 0 with both modes gives 8 on 7, 0x78. Concealed comes last, so that bold cannot
// make the text visible again.
std::uint8_t AnsiInterpreter::Attribute() const {
  int fore = reverse_ ? background_ : foreground_;
  const int back = reverse_ ? foreground_ : background_;
  if (bold_) fore |= 0x08;
  if (concealed_) fore = back;
  return static_cast<std::uint8_t>(fore | back << 4 | (blink_ ? 0x80 : 0));
}

void AnsiInterpreter::Text(unsigned char byte) {
  switch (byte) {
    case kEscape: state_ = State::Escape; break;
    case kEndOfFile: ended_ = true; break;
    case '\r': column_ = 1; break;
    case '\n':
      // The row stops one below the last the canvas allows: writing there marks the canvas as cut,
      // and endless line feeds cannot overflow the number.
      row_ = std::min(row_ + 1, canvas_.MostRows() + 1);
      column_ = 1;
      break;
    case '\b': column_ = std::max(column_ - 1, 1); break;
    case '\a': break;
    case '\t': {
      // Stops are columns 9, 17, 25 and so on: from column 3 the tab writes 6 blanks. The limit of
      // one past the last column lets a tab fill the row but not run on into the next.
      const int stop = std::min((column_ - 1) / kTabStop * kTabStop + kTabStop + 1, canvas_.Columns() + 1);
      for (int n = stop - column_; n > 0; --n) Write(' ');
      break;
    }
    default: Write(byte);
  }
}

void AnsiInterpreter::Write(std::uint8_t ch) {
  canvas_.Put(row_, column_, {ch, Attribute()});
  if (column_ < canvas_.Columns()) {
    ++column_;
  } else if (wrap_) {
    column_ = 1;
    row_ = std::min(row_ + 1, canvas_.MostRows() + 1);
  }
}

void AnsiInterpreter::Sequence(unsigned char byte) {
  if (byte >= '0' && byte <= '9') {
    if (count_ == 0) count_ = 1;
    if (count_ <= kMostParameters) {
      int& value = parameters_[count_ - 1];
      // The cap holds the value below a million, so the next times ten still fits an int.
      value = std::min(value * 10 + (byte - '0'), kMostParameterValue);
    }
  } else if (byte == ';') {
    // A leading ";" counts as an empty first parameter: ESC[;5H has two, 0 and 5. The count stops
    // at 17, one past the array, which makes the digits of surplus parameters drop out above.
    count_ = std::min(std::max(count_, 1) + 1, kMostParameters + 1);
  } else if (byte >= 0x3C && byte <= 0x3F) {
    privateMark_ = true;
  } else if (byte >= 0x20 && byte <= 0x2F) {
    intermediate_ = true;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    state_ = State::Text;
    if (!intermediate_) Carry(byte);
  } else {
    // A control or a byte beyond ASCII breaks the sequence off and counts as itself.
    state_ = State::Text;
    Text(byte);
  }
}

int AnsiInterpreter::Parameter(int i, int fallback) const {
  return i < std::min(count_, kMostParameters) && parameters_[i] != 0 ? parameters_[i] : fallback;
}

// The row may go one past the canvas, but the column stays on it, so ESC[C never wraps. Parameters
// are capped, so the sums below cannot overflow.
void AnsiInterpreter::Carry(unsigned char final) {
  if (privateMark_) {
    if ((final == 'h' || final == 'l') && Parameter(0, 0) == 7) wrap_ = final == 'h';
    return;
  }
  const int lastRow = canvas_.MostRows() + 1;
  const int n = Parameter(0, 1);
  switch (final) {
    case 'm': SelectGraphics(); break;
    case 'A': row_ = std::max(row_ - n, 1); break;
    case 'B': row_ = std::min(row_ + n, lastRow); break;
    case 'C': column_ = std::min(column_ + n, canvas_.Columns()); break;
    case 'D': column_ = std::max(column_ - n, 1); break;
    case 'H':
    case 'f':
      row_ = std::min(n, lastRow);
      column_ = std::min(Parameter(1, 1), canvas_.Columns());
      break;
    case 's':
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case 'u':
      row_ = savedRow_;
      column_ = savedColumn_;
      break;
    case 'J':
      canvas_.Clear({' ', Attribute()});
      row_ = column_ = 1;
      break;
    case 'K': ClearLine(Parameter(0, 0)); break;
    default: break;  // a sequence ANSI.SYS did not know
  }
}

// The cursor's own cell is cleared in all three forms, and the cursor stays put. Other numbers do
// nothing.
void AnsiInterpreter::ClearLine(int how) {
  const platform::Cell blank{' ', Attribute()};
  if (how == 0) canvas_.Fill(row_, column_, canvas_.Columns(), blank);
  if (how == 1) canvas_.Fill(row_, 1, column_, blank);
  if (how == 2) canvas_.Fill(row_, 1, canvas_.Columns(), blank);
}

void AnsiInterpreter::SelectGraphics() {
  // A bare ESC[m is a reset, like ESC[0m.
  if (count_ == 0) SetColoursFrom(0);
  const int count = std::min(count_, kMostParameters);
  for (int i = 0; i < count; ++i) {
    const int code = parameters_[i];
    if ((code == 38 || code == 48) && i + 1 < count) {
      // A colour of another palette (5;n or 2;r;g;b): its numbers are no modes of their own.
      i += parameters_[i + 1] == 5 ? 2 : parameters_[i + 1] == 2 ? 4 : 0;
      continue;
    }
    SetColoursFrom(code);
  }
}

// Bold is kept apart from the colour, so 1 then 31 stays bright and 22 gives back the plain
// colour.
void AnsiInterpreter::SetColoursFrom(int code) {
  if (code >= 30 && code <= 37) {
    foreground_ = platform::kAnsiOfPcColour[code - 30];
  } else if (code >= 40 && code <= 47) {
    background_ = platform::kAnsiOfPcColour[code - 40];
  } else {
    switch (code) {
      case 0:
        foreground_ = 7;
        background_ = 0;
        bold_ = blink_ = reverse_ = concealed_ = false;
        break;
      case 1: bold_ = true; break;
      case 22: bold_ = false; break;
      case 5:
      case 6: blink_ = true; break;
      case 25: blink_ = false; break;
      case 7: reverse_ = true; break;
      case 27: reverse_ = false; break;
      case 8: concealed_ = true; break;
      case 28: concealed_ = false; break;
      case 39: foreground_ = 7; break;
      case 49: background_ = 0; break;
      default: break;  // underline, faint and the like: not the PC's
    }
  }
}

}  // namespace art
