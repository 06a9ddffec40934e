// Video memory drawn as a VGA text mode drew it: each cell 9 x 16 dots from
// the glyph bitmap (the 9th column repeats the 8th for the line-drawing bytes
// 0xC0-0xDF and is background otherwise), in the 16-colour palette or the
// monochrome rules (cell_colours.hpp), blink and cursor by the frame (
// vga_timing.hpp), or bit 7 as a bright background where video memory asks
// for it. 80 x 25 cells give the VGA's 720 x 400 image.
//
// The image is kept between updates and only the cells that changed (their
// character or attribute, their blinking phase, the cursor on them) are drawn
// again; an update names them as a few rectangles, so a display copies no
// more than those, and nothing when nothing changed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/pc/video_memory.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/palette.hpp"
#include "platform/pixels/vga_timing.hpp"

namespace platform {

// A rectangle of cells (rows and columns from 1, both ends included).
struct CellArea {
  int top = 1, left = 1, bottom = 0, right = 0;
  bool operator==(const CellArea&) const = default;
};

// Cell rows (from 1), first to last; empty when last < first.
struct RowRange {
  int first = 1;
  int last = 0;
  bool Empty() const { return last < first; }
};

// The rows from the first area's top to the last one's bottom, for a display
// that sends whole rows.
constexpr RowRange RowsOf(std::span<const CellArea> areas) {
  if (areas.empty()) return {};
  RowRange rows{areas.front().top, areas.front().bottom};
  for (const CellArea& area : areas) rows = {std::min(rows.first, area.top), std::max(rows.last, area.bottom)};
  return rows;
}

// A rectangle of the picture's pixels.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelArea&) const = default;
};

// The pixels of the cells of area.
constexpr PixelArea PixelsOf(const CellArea& area) {
  return {(area.left - 1) * kCellWidth, (area.top - 1) * kCellHeight, (area.right - area.left + 1) * kCellWidth,
          (area.bottom - area.top + 1) * kCellHeight};
}

class Rasterizer {
 public:
  Rasterizer(const GlyphBitmap& glyphs, bool monochrome, PixelOrder order = PixelOrder::Argb);

  // Brings the image up to date with video as shown in frame. The areas
  // drawn again, top to bottom and apart from each other, valid until the
  // next update; none when nothing changed. Cells that did not change may
  // stand inside an area between changed ones (a gap of a few cells is cheaper
  // copied than cut), but are not drawn again.
  std::span<const CellArea> Update(const VideoMemory& video, std::uint64_t frame);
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
  // What changes the look of cells beyond their bytes in this update.
  struct Phase {
    bool blinkShown;       // blinking characters are shown
    bool blinkChanged;     // ... and were not at the last update, or the other way
    CursorState cursor;    // where the cursor is drawn now
  };
  void Resize(int rows, int columns);
  // Draws the cells of row that changed; the runs they make (columns from
  // and to, gaps of a few unchanged cells joined) go to runs_.
  void DrawChangedCells(const VideoMemory& video, int row, const Phase& phase);
  bool CellChanged(Cell now, std::size_t index, int row, int column, const Phase& phase) const;
  void DrawCell(int row, int column, Cell cell, bool blinkShown, bool cursorHere);
  // Adds the runs of row to the areas: a run under an area of the row above
  // with the same columns makes it one row taller.
  void AddRuns(int row);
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
  // The last update's areas; those of the row above while rows are added.
  std::vector<CellArea> areas_;
  std::vector<std::size_t> above_, below_;
  std::vector<std::pair<int, int>> runs_;
};

}  // namespace platform
