// The rasterizer. A cell is drawn dot row by dot row: the glyph's 8 dots and
// the 9th as one 9-bit pattern, each dot choosing foreground or background.
#include "platform/pixels/rasterizer.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/pixels/cell_colours.hpp"
#include "platform/pixels/vga_timing.hpp"

namespace platform {

namespace {

// Unchanged cells up to this many between two changed ones in a row go into
// one area with them: a few cells copied cost less than an area more.
constexpr int kJoinedGap = 4;

constexpr bool RepeatsEighthColumn(std::uint8_t ch) { return ch >= 0xC0 && ch <= 0xDF; }

bool SameCells(std::span<const Cell> a, const Cell* b) {
  return std::memcmp(a.data(), b, a.size() * sizeof(Cell)) == 0;
}

}  // namespace

Rasterizer::Rasterizer(const GlyphBitmap& glyphs, bool monochrome, PixelOrder order)
    : glyphs_(glyphs), monochrome_(monochrome), order_(order) {
  for (std::size_t i = 0; i < colours_.size(); ++i) colours_[i] = PackPixel(kVgaPalette[i], order);
}

void Rasterizer::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  width_ = columns * kCellWidth;
  height_ = rows * kCellHeight;
  pixels_.assign(static_cast<std::size_t>(width_ * height_), colours_[0]);
  shown_.assign(static_cast<std::size_t>(rows * columns), Cell{});
  valid_ = false;
}

bool Rasterizer::Blinks(std::span<const Cell> cells) const {
  return !brightBackgrounds_ && std::any_of(cells.begin(), cells.end(), [](Cell c) { return (c.attr & 0x80) != 0; });
}

std::span<const CellArea> Rasterizer::Update(const VideoMemory& video, std::uint64_t frame) {
  if (video.Rows() != rows_ || video.Columns() != columns_) Resize(video.Rows(), video.Columns());
  if (video.BrightBackgrounds() != brightBackgrounds_) {
    brightBackgrounds_ = video.BrightBackgrounds();
    valid_ = false;
  }
  Phase phase{BlinkShown(frame), false, {}};
  phase.blinkChanged = phase.blinkShown != shownBlink_;
  cursorPossible_ = video.CursorVisible() && video.Contains(video.CursorRow(), video.CursorColumn());
  if (cursorPossible_ && CursorShown(frame)) phase.cursor = {video.CursorRow(), video.CursorColumn()};
  areas_.clear();
  above_.clear();
  anyBlink_ = false;
  for (int row = 1; row <= rows_; ++row) {
    const std::span<const Cell> cells = video.Row(row);
    const bool blinks = Blinks(cells);
    anyBlink_ = anyBlink_ || blinks;
    const bool cursorOnRow = phase.cursor != shownCursor_ && (row == phase.cursor.row || row == shownCursor_.row);
    runs_.clear();
    if (!valid_ || cursorOnRow || (phase.blinkChanged && blinks) ||
        !SameCells(cells, &shown_[static_cast<std::size_t>((row - 1) * columns_)])) {
      DrawChangedCells(video, row, phase);
    }
    AddRuns(row);
  }
  valid_ = true;
  shownBlink_ = phase.blinkShown;
  shownCursor_ = phase.cursor;
  return areas_;
}

bool Rasterizer::CellChanged(Cell now, std::size_t index, int row, int column, const Phase& phase) const {
  if (!valid_) return true;
  const Cell before = shown_[index];
  if (now.ch != before.ch || now.attr != before.attr) return true;
  if (phase.blinkChanged && !brightBackgrounds_ && (now.attr & 0x80) != 0) return true;
  if (phase.cursor == shownCursor_) return false;
  return (row == phase.cursor.row && column == phase.cursor.column) ||
         (row == shownCursor_.row && column == shownCursor_.column);
}

void Rasterizer::DrawChangedCells(const VideoMemory& video, int row, const Phase& phase) {
  const std::span<const Cell> cells = video.Row(row);
  const std::size_t first = static_cast<std::size_t>((row - 1) * columns_);
  for (int column = 1; column <= columns_; ++column) {
    const std::size_t index = first + static_cast<std::size_t>(column - 1);
    const Cell cell = cells[static_cast<std::size_t>(column - 1)];
    if (!CellChanged(cell, index, row, column, phase)) continue;
    DrawCell(row, column, cell, phase.blinkShown, row == phase.cursor.row && column == phase.cursor.column);
    shown_[index] = cell;
    if (!runs_.empty() && column - runs_.back().second <= kJoinedGap + 1) {
      runs_.back().second = column;
    } else {
      runs_.emplace_back(column, column);
    }
  }
}

void Rasterizer::AddRuns(int row) {
  below_.clear();
  std::size_t up = 0;
  for (const auto& [left, right] : runs_) {
    while (up < above_.size() && areas_[above_[up]].left < left) ++up;
    if (up < above_.size() && areas_[above_[up]].left == left && areas_[above_[up]].right == right) {
      areas_[above_[up]].bottom = row;
      below_.push_back(above_[up]);
      continue;
    }
    areas_.push_back({row, left, row, right});
    below_.push_back(areas_.size() - 1);
  }
  std::swap(above_, below_);
}

std::uint64_t Rasterizer::NextChangeFrame(std::uint64_t frame) const {
  std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
  if (anyBlink_) next = (frame / kBlinkFrames + 1) * kBlinkFrames;
  if (cursorPossible_) next = std::min(next, (frame / kCursorFrames + 1) * kCursorFrames);
  return next;
}

void Rasterizer::DrawCell(int row, int column, Cell cell, bool blinkShown, bool cursorHere) {
  const CellColours colours = ColoursOf(cell.attr, monochrome_, brightBackgrounds_);
  const std::uint32_t fg = colours_[static_cast<std::size_t>(colours.foreground)];
  const std::uint32_t bg = colours_[static_cast<std::size_t>(colours.background)];
  const bool hidden = colours.blink && !blinkShown;
  const std::uint32_t ink = hidden ? bg : fg;
  const std::uint32_t flip = ink ^ bg;
  const bool ninth = RepeatsEighthColumn(cell.ch);
  std::uint32_t* out = pixels_.data() + static_cast<std::size_t>((row - 1) * kCellHeight * width_ + (column - 1) * kCellWidth);
  for (int dotRow = 0; dotRow < kCellHeight; ++dotRow, out += width_) {
    const unsigned dots = glyphs_.Row(cell.ch, dotRow);
    unsigned pattern = dots << 1 | (ninth ? (dots & 1u) : 0u);
    if (colours.underline && dotRow == kUnderlineRow) pattern = 0x1FF;
    if (cursorHere && dotRow >= kCursorFirstRow && dotRow <= kCursorLastRow) {
      // The cursor is drawn in the cell's foreground, blinking character or not.
      std::fill_n(out, kCellWidth, fg);
      continue;
    }
    for (int dot = 0; dot < kCellWidth; ++dot) {
      const std::uint32_t mask = 0u - ((pattern >> (kCellWidth - 1 - dot)) & 1u);
      out[dot] = bg ^ (flip & mask);
    }
  }
}

}  // namespace platform
