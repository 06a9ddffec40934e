// The two forms a line read from a file can take in the store. Byte for
// byte: code-page-437 bytes as read. Decoded: a line of a UTF-8 text turned
// into code page 437, each character as its code-page-437 byte ("?" for one
// that has none there). Either way tabs are then expanded every 8 columns and
// 128 characters are kept; the line counts as cut when anything but blanks
// was dropped.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/viewer_state.hpp"

namespace viewer {

// What a raw line is as UTF-8.
enum class Utf8Kind {
  Plain,      // no byte above 127: the same in both forms
  Utf8,       // valid UTF-8 with at least one character of more than one byte
  NotUtf8,    // a byte sequence that UTF-8 cannot have
};


// The stored form of chars (code-page-437 bytes): tabs expanded, cut to 128.
// True when the line was cut: a character other than a blank lay beyond 128,
// or truncated (the reader skipped part of the line).
bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line);

// What raw is as UTF-8, and when it is Utf8, raw decoded into code page 437
// in out (room for raw.size() bytes) with its length in length. truncated
// says the line went on beyond raw, so a character cut off at the end of raw
// does not count. A byte order mark is dropped when dropByteOrderMark (the
// start of a text).
Utf8Kind DecodeUtf8Line(std::string_view raw, bool truncated, bool dropByteOrderMark, char* out,
                        std::size_t& length);

}  // namespace viewer
