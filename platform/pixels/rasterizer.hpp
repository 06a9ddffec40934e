// Video memory drawn as a VGA text mode drew it: each cell 9 x 16 dots from
// the glyph bitmap (the 9th column repeats the 8th for the line-drawing bytes
// 0xC0-0xDF and is background otherwise), in the 16-colour palette or the
// monochrome rules (cell_colours.hpp), blink and cursor by the frame (
// vga_timing.hpp), or bit 7 as a bright background where video memory asks
// for it. 80 x 25 cells give the VGA's 720 x 400 image.
//
// The image is kept between updates and only the cell rows that changed
// (their cells, their blinking characters' phase, the cursor on them) are
// drawn again, so a display copies no more than those rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pc/video_memory.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/palette.hpp"

namespace platform {

// Cell rows (from 1) drawn by an update; empty when nothing changed.
struct RowRange {
  int first = 1;
  int last = 0;
  bool Empty() const { return last < first; }
};

class Rasterizer {
 public:
  Rasterizer(const GlyphBitmap& glyphs, bool monochrome, PixelOrder order = PixelOrder::Argb);

  // Brings the image up to date with video as shown in frame.
  RowRange Update(const VideoMemory& video, std::uint64_t frame);
  // Every row is drawn again at the next update.
  void Invalidate() { valid_ = false; }
  // The first frame after `frame` in which the image changes by itself
  // (blink, cursor), for the cells of the last update; none: UINT64_MAX.
  std::uint64_t NextChangeFrame(std::uint64_t frame) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row-major pixels, Width() a row.
  std::span<const std::uint32_t> Pixels() const { return pixels_; }
  std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  PixelOrder Order() const { return order_; }

 private:
  struct CursorState {
    int row = 0, column = 0;  // 0: not drawn
    bool operator==(const CursorState&) const = default;
  };
  void Resize(int rows, int columns);
  void DrawRow(const VideoMemory& video, int row, bool blinkShown, const CursorState& cursor);
  void DrawCell(int row, int column, Cell cell, bool blinkShown, bool cursorHere);
  bool RowNeedsDrawing(const VideoMemory& video, int row, bool blinkChanged, const CursorState& cursor) const;
  // True when a cell of cells blinks.
  bool Blinks(std::span<const Cell> cells) const;

  const GlyphBitmap& glyphs_;
  bool monochrome_;
  PixelOrder order_;
  std::array<std::uint32_t, 16> colours_{};
  int rows_ = 0, columns_ = 0, width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
  // What the image shows now.
  bool valid_ = false;
  bool brightBackgrounds_ = false;  // bit 7 a bright background, not blink
  std::vector<Cell> shown_;
  bool shownBlink_ = true;
  CursorState shownCursor_;
  bool anyBlink_ = false;        // a cell of the last update blinks
  bool cursorPossible_ = false;  // the last update's cursor is on and on the grid
};

}  // namespace platform
