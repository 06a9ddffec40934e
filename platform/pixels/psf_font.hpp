// PC Screen Font files (PSF1 and PSF2, uncompressed) read into the glyph
// bitmap, and the glyph bitmap written as one. A font with a Unicode table (its
// own, or one given for it) is read by character: each cell byte gets the
// glyph drawn for its code-page-437 character, whatever order the font keeps
// (bytes 0 and 255, which the PC drew blank, by U+0000 and the no-break
// space); a glyph the font lacks stays blank, and is told. A font without a
// table is taken in its own order, as a PC with that font loaded showed it.
// Only 8 x 16 fonts fit the VGA's cells.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pixels/font_table.hpp"
#include "platform/pixels/glyph_bitmap.hpp"

namespace platform {

enum class PsfProblem {
  None,
  NotPsf,     // neither PSF1 nor PSF2 magic
  Truncated,  // the header promises more than the file holds
  WrongSize,  // glyphs not of 8 x 16 dots, or fewer than 256
};

// The cell bytes a font drew a glyph for.
using DrawnGlyphs = std::bitset<kGlyphCount>;

// Reads a PSF file's bytes into glyphs (left untouched unless None). A font
// without a table of its own is read by table when one is given. drawn (may
// be null) tells the bytes the font has a glyph for.
[[nodiscard]] PsfProblem ReadPsf(std::span<const std::uint8_t> bytes, GlyphBitmap& glyphs,
                                 const GlyphTable* table = nullptr, DrawnGlyphs* drawn = nullptr);

// The glyphs as a PSF2 file of 256 glyphs in code-page-437 order, with a
// Unicode table that names each glyph's character, so other tools read it too.
std::vector<std::uint8_t> WritePsf(const GlyphBitmap& glyphs);

}  // namespace platform
