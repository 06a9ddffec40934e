// The colour tables: intro code names an entry of ForeColors and BackColors,
// never a colour, so the same painting gives a legible monochrome screen.
#pragma once

#include <array>

#include "platform/pc/console.hpp"

namespace intro {

constexpr int kColorEntries = 32;
constexpr int kDisplayColor = 2;       // 80 x 25 colour display
constexpr int kDisplayMonochrome = 3;  // 80 x 25 monochrome display

struct ColorTables {
  std::array<int, kColorEntries> ForeColors{};
  std::array<int, kColorEntries> BackColors{};
};

// The display kind: kDisplayMonochrome on a monochrome console, else kDisplayColor.
int DisplayKind(const platform::Console& console);
// Identity tables; on a monochrome display every foreground 3, every background 0.
ColorTables BuildColorTables(int displayKind);

}  // namespace intro
