// Building the colour tables from the display kind.
#include "intro/color_tables.hpp"

namespace intro {

int DisplayKind(const platform::Console& console) {
  return console.Monochrome() ? kDisplayMonochrome : kDisplayColor;
}

ColorTables BuildColorTables(int displayKind) {
  ColorTables tables;
  for (int i = 0; i < kColorEntries; ++i) {
    tables.ForeColors[i] = i;
    tables.BackColors[i] = i;
  }
  if (displayKind == kDisplayMonochrome) {
    tables.ForeColors.fill(3);
    tables.BackColors.fill(0);
  }
  return tables;
}

}  // namespace intro
