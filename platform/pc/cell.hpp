// One character cell of PC text-mode video memory: a code-page-437 byte and an
// attribute byte (bits 0-3 foreground, 4-6 background, 7 blink). Plain data.
#pragma once

#include <cstdint>

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;

  friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 2);

constexpr int AttrForeground(std::uint8_t attr) { return attr & 0x0F; }
constexpr int AttrBackground(std::uint8_t attr) { return (attr >> 4) & 0x07; }
constexpr bool AttrBlink(std::uint8_t attr) { return (attr & 0x80) != 0; }

}  // namespace platform
