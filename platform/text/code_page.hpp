// Conversions between the programs' code-page-437 text and the UTF-8 of the
// system (file names, arguments): a name is shown in cells as code page 437,
// and a name typed in cells is looked up as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 text as code-page-437 bytes: ASCII unchanged, every other character
// as its code-page-437 byte, or replacement when it has none (or the bytes are
// not UTF-8).
std::string Utf8ToCp437(std::string_view utf8, char replacement = '?');
// Code-page-437 bytes as UTF-8: bytes below 128 unchanged, the others as their glyph.
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace platform
