// UTF-8 by hand; the single-byte sets through iconv.
#include "rig/rig_text.hpp"

#include <iconv.h>

namespace e2e {

// Turns characters into UTF-8 and single bytes into characters: HighByteCharacters builds a table
// of code points once per set, and the emulator's Feed looks up each high byte there and encodes
// it with AppendUtf8.
void AppendUtf8(std::string& out, std::uint32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    // U+00E9 gives C3 (its top bits, 3) and A9 (its low six bits, 29 hex).
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::array<std::uint32_t, 128> HighByteCharacters(const std::string& codeset) {
  std::array<std::uint32_t, 128> table;
  // Filled first, so an unknown set or a byte that fails to convert keeps U+FFFD.
  table.fill(0xFFFD);
  // Naming the byte order keeps iconv from writing a byte order mark, so one character is exactly
  // four bytes.
  const iconv_t cd = iconv_open("UTF-32LE", codeset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return table;
  for (int b = 0x80; b < 0x100; ++b) {
    char in = static_cast<char>(b);
    unsigned char out[4];
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    // Back to the initial state, so that a byte that failed cannot affect the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && outLeft == 0) {
      // Put together byte by byte, so the host's byte order doesn't matter: in CP437 the byte 80
      // gives C7 00 00 00, and table[0] is U+00C7.
      table[static_cast<size_t>(b - 0x80)] = out[0] | out[1] << 8 | out[2] << 16 | static_cast<std::uint32_t>(out[3]) << 24;
    }
  }
  iconv_close(cd);
  return table;
}

}  // namespace e2e
