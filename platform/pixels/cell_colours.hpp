// How a VGA shows an attribute byte: on a colour display the foreground
// (bits 0-3) and background (bits 4-6) as palette colours; on a monochrome
// display as the monochrome adapter did, which the programs' monochrome
// colour sets are made for: 0x07 light grey on black, bit 3 bright, 0x70
// black on light grey, foreground 1 on black underlined, 0x00 and 0x08
// nothing at all. Bit 7 blinks on both, unless the backgrounds are bright
// (VideoMemory::BrightBackgrounds): then it makes a colour's background one
// of the bright eight, and is nothing on a monochrome display.
#pragma once

#include <cstdint>

namespace platform {

struct CellColours {
  int foreground;  // palette index 0-15
  int background;  // palette index 0-15
  bool underline;  // monochrome only
  bool blink;
};

constexpr CellColours ColoursOf(std::uint8_t attr, bool monochrome, bool brightBackgrounds = false) {
  const bool blink = !brightBackgrounds && (attr & 0x80) != 0;
  if (!monochrome) return {attr & 0x0F, (attr >> 4) & (brightBackgrounds ? 0x0F : 0x07), false, blink};
  const int bright = (attr & 0x08) ? 15 : 7;
  switch (attr & 0x77) {
    case 0x00: return {0, 0, false, blink};
    case 0x70: return {0, 7, false, blink};
    default: return {bright, 0, (attr & 0x77) == 0x01, blink};
  }
}

}  // namespace platform
