// Fonts read at run time into the glyph bitmap, never copied into the
// project: by default the IBM VGA's own font of its 9-dot text modes from
// Debian's fonts-pc (a TrueType font made from the ROM), rasterised once
// with FreeType at 16 pixels without smoothing, its left 8 dots (the 9th is
// the rasterizer's, by the VGA's rule); or any PSF1 or PSF2 font, gzipped or
// not (the console fonts of console-data). The kind is told by the file's
// content. A PSF font is read by the Unicode value of each code-page-437
// character where it has a table, its own or, for a console font without
// one, the table console-data ships for the code page it is named after
// (consoletrans/cp850.sfm.gz for cp850-8x16.psf.gz); by position where it has
// none. A character the chosen font lacks is drawn from the VGA font, so the
// PC's frames and pictures stay whole.
#pragma once

#include <string>
#include <string_view>

#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/psf_font.hpp"
#include "platform/system/system_fonts.hpp"

namespace platform {

inline constexpr std::string_view kDefaultFontPath = kVgaFontFile;

// Reads the font at path into glyphs (untouched on failure). False with a
// Dutch message that names the file and the package fonts come from.
[[nodiscard]] bool LoadFont(const std::string& path, GlyphBitmap& glyphs, std::string& message);

// A TrueType (or other scalable or bitmap) font's bytes rasterised into
// glyphs by the Unicode character of each cell byte; false when FreeType
// cannot read it at 16 pixels. Glyphs the font lacks stay blank; drawn (may
// be null) tells those it has.
[[nodiscard]] bool RasteriseFont(std::string_view bytes, GlyphBitmap& glyphs, DrawnGlyphs* drawn = nullptr);

}  // namespace platform
