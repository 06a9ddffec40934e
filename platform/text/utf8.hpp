// The one UTF-8 decoder: one character at a time from the front of some
// bytes, telling a whole character from a cut-off one and from bytes that can
// never be UTF-8 (stray continuation bytes, overlong forms, surrogates,
// values past U+10FFFF). Typed keys and file names both decode through it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class Utf8Status {
  Ok,          // ch is a whole character of length bytes
  Incomplete,  // the bytes are the start of a character that needs more of them
  Invalid,     // length bytes (at least 1) are no character and are to be dropped
};

struct Utf8Char {
  Utf8Status status;
  char32_t ch = 0;
  std::size_t length = 0;
};

// Decodes the character at the start of bytes (which must not be empty).
// An Invalid result's length covers the lead byte and the continuation bytes
// that belong to it; the first byte that cannot continue it stays.
Utf8Char DecodeUtf8(std::string_view bytes);

// True when all of text is UTF-8 (cut-off characters included as invalid).
bool IsUtf8(std::string_view text);

// Appends ch in UTF-8.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace platform
