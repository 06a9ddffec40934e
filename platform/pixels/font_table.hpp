// A font's Unicode table: which of its glyphs draws each character. A PSF
// font may carry one itself; a console font without one goes with the text
// form console-data ships for its code page (consoletrans/cp850.sfm.gz, what
// setfont -u takes): a line a glyph position or a range of them, then the
// characters it draws ("0x9b U+00f8", "0x20-0x7e idem", "0xb0-0xb2
// U+2591-U+2593"), "#" beginning a remark. What cannot be read is passed
// over, so a table never names a glyph outside its font.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace platform {

// The first glyph (by its place in the font) that a table gives each character.
using GlyphTable = std::unordered_map<char32_t, std::size_t>;

// The table in text form, for a font of glyphCount glyphs.
GlyphTable ReadTableText(std::string_view text, std::size_t glyphCount);

}  // namespace platform
