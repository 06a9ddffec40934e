// The rig's own text handling: UTF-8 encoding, and the characters a
// terminal of single bytes shows for bytes 128-255. The rig does this on its
// own rather than with the platform's code, so a fault there cannot hide in
// what the tests compare.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace e2e {

// Appends ch in UTF-8.
void AppendUtf8(std::string& out, std::uint32_t ch);
// The characters of bytes 128-255 in codeset (U+FFFD where it has none, or
// for all when the system cannot convert from it).
std::array<std::uint32_t, 128> HighByteCharacters(const std::string& codeset);

}  // namespace e2e
