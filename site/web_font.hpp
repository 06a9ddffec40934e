// The glyph bitmap as a TrueType font for the site's text pages, so an
// article reads in the very glyphs the player draws: each glyph a cell of
// 9 x 16 dots (the 9th column repeating the 8th for the line-drawing bytes
// 0xC0-0xDF, as the VGA drew it), every dot a square of the outline, the
// em 16 dots high with nothing above or below it. At 16 px with a line
// height of 16 px a dot is a pixel and box lines join with no gaps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixels/glyph_bitmap.hpp"

namespace site {

// The font's family name in the pages' style.
inline constexpr const char* kWebFontFamily = "QEL VGA";

// The TrueType file: each code-page-437 glyph under its Unicode character
// (platform/text/glyph_table), the no-break space as the blank.
std::vector<std::uint8_t> WebFont(const platform::GlyphBitmap& glyphs);

}  // namespace site
