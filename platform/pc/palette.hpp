// The VGA's 16 text colours as its default palette set them (the DAC values
// 0, 0x2A and 0x3F of six bits, shown as 0x00, 0xAA and 0xFF), colour 6 being
// brown (#AA5500) and not dark yellow: the one table of them, for the pixels
// of a window and the colours of a page alike (as a page writes them too);
// and their ANSI numbers, for terminals and ANSI pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// The eight colours as ANSI numbers them (black, red, green, yellow, blue,
// magenta, cyan, white) against the PC's order (black, blue, green, cyan,
// red, magenta, brown, grey): PC colour c is ANSI colour kAnsiOfPcColour[c],
// and the other way round, since the table is its own inverse.
inline constexpr int kAnsiOfPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Colour index (0-15) as a web page writes it: "#RRGGBB".
inline std::string CssColour(int index) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const Rgb c = kVgaPalette[static_cast<std::size_t>(index & 0x0F)];
  std::string text = "#";
  for (const std::uint8_t channel : {c.r, c.g, c.b}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0x0F];
  }
  return text;
}

}  // namespace platform
