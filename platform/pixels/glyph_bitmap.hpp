// The PC's character generator: 256 glyphs of 8 x 16 dots, in code-page-437
// order, one byte a dot row with the leftmost dot in the high bit. This is
// what a VGA text mode draws cells from; fonts are read into it at run time.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kGlyphCount = 256;
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

struct GlyphBitmap {
  std::array<std::uint8_t, kGlyphCount * kGlyphHeight> rows{};

  // Dot row `row` (0-15) of the glyph for cell byte `byte`.
  std::uint8_t Row(unsigned char byte, int row) const { return rows[byte * kGlyphHeight + row]; }
  std::uint8_t& Row(unsigned char byte, int row) { return rows[byte * kGlyphHeight + row]; }

  friend bool operator==(const GlyphBitmap&, const GlyphBitmap&) = default;
};

}  // namespace platform
