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
// A code-page-437 byte as a text written out in UTF-8 shows it: its picture
// (☺ for 1, ♪ for 13, ⌂ for 127), never a control character; 0 stays itself
// and 255 is the no-break space, so that decoding the text again gives the
// same bytes. A tab that is a tab is the writer's to keep.
std::string_view TextOutForm(unsigned char byte);

}  // namespace platform
