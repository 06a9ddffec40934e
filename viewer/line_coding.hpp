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

// The kind of raw; truncated says the line was longer than raw and its rest
// was not read, so a character cut off at the end of raw does not count.
Utf8Kind ClassifyUtf8(std::string_view raw, bool truncated);

// The stored form of chars (code-page-437 bytes): tabs expanded, cut to 128.
// True when the line was cut: a character other than a blank lay beyond 128,
// or truncated (the reader skipped part of the line).
bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line);

// Decodes raw, which ClassifyUtf8 found Utf8 or Plain, into code page 437 in
// out (at least raw.size() bytes); returns the decoded length. A byte order
// mark is dropped when dropByteOrderMark (the start of a text).
std::size_t DecodeUtf8Line(std::string_view raw, bool dropByteOrderMark, char* out);

}  // namespace viewer
