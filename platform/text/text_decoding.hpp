// How a text from a disk becomes code page 437. A text that is valid UTF-8 as
// a whole and holds at least one character of more than one byte is UTF-8:
// it is decoded, each character as its code-page-437 byte ("?" for one that
// has none there), a byte order mark at its start left out. Any other text is
// code page 437 already and stays byte for byte. The viewer judges a text
// line by line as it loads; the menu judges an index file or the head of an
// article whole; both by the rule kept here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What a text, or a piece of one, is as UTF-8.
enum class Utf8Kind {
  Plain,    // no byte above 127: the same either way
  Utf8,     // valid UTF-8 with at least one character of more than one byte
  NotUtf8,  // bytes that UTF-8 cannot have
};

// The kind of piece; when it is Utf8, piece decoded into out (room for
// piece.size() bytes) with its length in length. cutOff: the text was cut at
// the end of piece where its reading stopped, so a character cut off there is
// no fault and is left out. textStart: piece begins the text, so a byte
// order mark there is left out. pictures (room for piece.size(), may be
// null) tells each byte of out that stands for a character beyond ASCII:
// such a byte below 32 is the PC's picture (○ is 9), never a control (a tab).
Utf8Kind DecodeUtf8Piece(std::string_view piece, bool cutOff, bool textStart, char* out,
                         std::size_t& length, bool* pictures = nullptr);
// The kind of a whole text (cutOff as above).
Utf8Kind Utf8KindOf(std::string_view text, bool cutOff);
// A whole text as code page 437 by the rule above (cutOff as above).
std::string TextAsCp437(std::string_view text, bool cutOff);
// Where the first byte above 127 of text stands (its size when none does):
// most texts of the time have none, so it is looked for fast.
std::size_t FirstHighByte(std::string_view text);
// text without the byte order mark it begins with, if any.
std::string_view WithoutByteOrderMark(std::string_view text);

// The kind of a whole text given in pieces, as Utf8KindOf tells it of all
// the text at once (a character may be cut between two pieces).
class Utf8Judge {
 public:
  void Feed(std::string_view piece);
  // The kind so far; once NotUtf8, for good. atEnd: the text ended, so a
  // character still cut off is a fault.
  Utf8Kind Kind(bool atEnd) const;

 private:
  std::string carry_;  // the start of a character the last piece cut off
  bool multiByte_ = false;
  bool invalid_ = false;
};

}  // namespace platform
