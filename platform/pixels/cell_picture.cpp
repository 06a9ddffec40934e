// A band of cell rows in video memory of its own, drawn by a rasterizer
// whose pixels are the palette's indices, and read back row by row.
#include "platform/pixels/cell_picture.hpp"

#include <algorithm>
#include <vector>

#include "platform/pc/video_memory.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/vga_timing.hpp"

namespace platform {

namespace {

// DrawCellPicture copies up to 64 rows of cells into one reused VideoMemory, has one Rasterizer
// draw them as palette indices, and narrows each 32-bit pixel row to bytes for the sink before the
// next band replaces the picture. Pixel rows therefore reach the sink strictly from top to bottom,
// and a false from it ends the whole drawing at once.
constexpr int kBandRows = 64;

}  // namespace

int PictureWidth(const CellPictureShape& shape) { return shape.columns * (shape.eightDots ? kGlyphWidth : kCellWidth); }

int PictureHeight(const CellPictureShape& shape) { return shape.rows * kCellHeight; }

bool DrawCellPicture(const GlyphBitmap& glyphs, const CellPictureShape& shape, const CellRowSource& row,
                     const PixelRowSink& sink) {
  if (shape.rows <= 0 || shape.columns <= 0) return true;
  Rasterizer rasterizer(glyphs, false, PixelOrder::Index);
  VideoMemory band(std::min(kBandRows, shape.rows), shape.columns);
  band.SetCursorVisible(false);
  band.SetBrightBackgrounds(shape.brightBackgrounds);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(PictureWidth(shape)));
  // Bands begin at rows 1, 65, 129: a picture of 150 rows takes 64, 64 and 22, and only the
  // shorter last one resizes the band.
  for (int first = 1; first <= shape.rows; first += kBandRows) {
    const int rows = std::min(kBandRows, shape.rows - first + 1);
    if (rows != band.Rows()) band.Resize(rows, shape.columns);
    for (int r = 0; r < rows; ++r) {
      const std::span<const Cell> cells = row(first + r);
      std::copy_n(cells.begin(), std::min<std::size_t>(cells.size(), static_cast<std::size_t>(shape.columns)),
                  &band.At(r + 1, 1));
    }
    // Rows equal to the previous band's are not drawn again, but their pixels still stand in the
    // rasterizer, so the whole picture can be read back.
    rasterizer.Update(band, 0);  // frame 0: blinking characters shown
    for (int y = 0; y < rasterizer.Height(); ++y) {
      const std::uint32_t* pixels =
          rasterizer.Pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rasterizer.Width());
      if (shape.eightDots) {
        for (int cell = 0; cell < shape.columns; ++cell, pixels += kCellWidth) {
          std::copy_n(pixels, kGlyphWidth, indices.begin() + cell * kGlyphWidth);
        }
      } else {
        std::copy_n(pixels, indices.size(), indices.begin());
      }
      // The same buffer is filled again for the next row, so a sink that keeps the indices must
      // copy them before it returns.
      if (!sink(indices)) return false;
    }
  }
  return true;
}

}  // namespace platform
