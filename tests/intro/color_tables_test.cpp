// The colour tables in both display kinds, and the attributes they give.
#include "intro/color_tables.hpp"

#include <gtest/gtest.h>

#include "intro/text_screen.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

// Builds the colour tables for a colour and a monochrome console and checks them through the
// attribute byte that a real TextScreen makes of a looked-up pair. The helper uses its own default
// console, so the display kind shows only through the table entries.
int PairAttribute(const intro::ColorTables& tables, int fore, int back) {
  platform::HeadlessConsole console;
  intro::TextScreen screen(console);
  screen.SetColors(tables.ForeColors[fore], tables.BackColors[back]);
  return screen.Attribute();
}

TEST(ColorTables, ColourDisplayIsTheIdentity) {
  platform::HeadlessConsole console(25, 80, false);
  EXPECT_EQ(intro::DisplayKind(console), intro::kDisplayColor);
  const auto tables = intro::BuildColorTables(intro::DisplayKind(console));
  // Foreground 30 is 14 plus 16 for blinking: 0x80 + 4 * 16 + 14 gives 0xCE. Background 9 ends as
  // 1, its low three bits: 1 * 16 + 0 gives 0x10.
  EXPECT_EQ(PairAttribute(tables, 30, 4), 0xCE);
  EXPECT_EQ(PairAttribute(tables, 0, 9), 0x10);
}

TEST(ColorTables, MonochromeDisplayIsPlainOnBlack) {
  platform::HeadlessConsole console(25, 80, true);
  EXPECT_EQ(intro::DisplayKind(console), intro::kDisplayMonochrome);
  const auto tables = intro::BuildColorTables(intro::DisplayKind(console));
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(tables.ForeColors[i], 3);
    EXPECT_EQ(tables.BackColors[i], 0);
  }
  EXPECT_EQ(PairAttribute(tables, 30, 4), 0x03);
  EXPECT_EQ(PairAttribute(tables, 0, 9), 0x03);
}

}  // namespace
