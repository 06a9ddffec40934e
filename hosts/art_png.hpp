// An ANSI picture as a PNG, whole, as many rows as it has: its cells drawn
// band by band as a VGA drew them (platform/pixels/cell_picture, with the
// glyphs of the chosen font; 8-dot cells where SAUCE asks for them, iCE
// colours as bright backgrounds) and written row by row (platform/
// pixel_files/png_rows), so neither its cells' pixels nor the PNG are ever
// held whole: tavrex --png's picture of an ANSI picture (png_export.cpp).
#pragma once

#include <string>

#include "art/art_file.hpp"
#include "platform/pixels/glyph_bitmap.hpp"

namespace hosts {

// Writes picture as a PNG to fd: empty, or the reason it failed (errno's text).
std::string WriteArtPng(const art::ArtPicture& picture, const platform::GlyphBitmap& glyphs, int fd);

}  // namespace hosts
