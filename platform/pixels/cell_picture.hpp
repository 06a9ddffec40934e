// A picture of cells of any height drawn by the rasterizer as a VGA drew
// them (blinking characters shown, no cursor), band by band, so its memory
// stays that of one band however many rows it has: each pixel row is handed
// on as palette indices (0-15), one byte a pixel, the moment it is drawn.
// Cells 9 dots wide as the VGA's text modes drew them, or 8 where the
// picture asks for it (the 9th column left out).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/pc/cell.hpp"
#include "platform/pixels/glyph_bitmap.hpp"

namespace platform {

struct CellPictureShape {
  int rows = 0, columns = 0;
  bool brightBackgrounds = false;  // attribute bit 7 a bright background, not blink
  bool eightDots = false;          // cells 8 dots wide
};

// The width and height of the picture in pixels.
int PictureWidth(const CellPictureShape& shape);
int PictureHeight(const CellPictureShape& shape);

// Row row (1 .. rows) of the picture's cells, columns of them.
using CellRowSource = std::function<std::span<const Cell>(int row)>;
// Takes one pixel row; false stops the drawing.
using PixelRowSink = std::function<bool(std::span<const std::uint8_t> indices)>;

// Draws the picture from its first pixel row to its last into sink; false
// when the sink stopped it.
bool DrawCellPicture(const GlyphBitmap& glyphs, const CellPictureShape& shape, const CellRowSource& row,
                     const PixelRowSink& sink);

}  // namespace platform
