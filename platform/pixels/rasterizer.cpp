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

// Keeps a pixel picture of video memory current while redrawing only the rows that need it. Update
// compares each row with shown_, and the blink phase and cursor with those of the last call, then
// draws the differing rows through DrawRow and DrawCell. These records must match what pixels_
// holds; where they may not, valid_ is false and every row is drawn. NextChangeFrame answers from
// what the last Update found, so Update comes first.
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
  // The cleared pixels were not drawn from the cleared cells, so comparing against shown_ would
  // prove nothing until every row is drawn once.
  valid_ = false;
}

bool Rasterizer::Blinks(std::span<const Cell> cells) const {
  return !brightBackgrounds_ && std::any_of(cells.begin(), cells.end(), [](Cell c) { return (c.attr & 0x80) != 0; });
}

RowRange Rasterizer::Update(const VideoMemory& video, std::uint64_t frame) {
  if (video.Rows() != rows_ || video.Columns() != columns_) Resize(video.Rows(), video.Columns());
  if (video.BrightBackgrounds() != brightBackgrounds_) {
    brightBackgrounds_ = video.BrightBackgrounds();
    // Bit 7 now means something else, so cells that compare equal can still look different.
    valid_ = false;
  }
  const bool blinkShown = BlinkShown(frame);
  // Kept apart from the cursor's current phase, so that NextChangeFrame still foresees its return
  // while it is blinked off.
  cursorPossible_ = video.CursorVisible() && video.Contains(video.CursorRow(), video.CursorColumn());
  CursorState cursor;
  if (cursorPossible_ && CursorShown(frame)) cursor = {video.CursorRow(), video.CursorColumn()};
  const bool blinkChanged = blinkShown != shownBlink_;
  RowRange drawn;
  // Starts past the last row so that min can lower it. Rows 3 and 7 drawn give the range 3 to 7,
  // unchanged rows between them included.
  drawn.first = rows_ + 1;
  anyBlink_ = false;
  for (int row = 1; row <= rows_; ++row) {
    const bool draw = !valid_ || RowNeedsDrawing(video, row, blinkChanged, cursor);
    // Done before undrawn rows are skipped, because a blinking cell in an unchanged row still
    // calls for a later update.
    anyBlink_ = anyBlink_ || Blinks(video.Row(row));
    if (!draw) continue;
    DrawRow(video, row, blinkShown, cursor);
    drawn.first = std::min(drawn.first, row);
    drawn.last = row;
  }
  valid_ = true;
  shownBlink_ = blinkShown;
  shownCursor_ = cursor;
  return drawn;
}

bool Rasterizer::RowNeedsDrawing(const VideoMemory& video, int row, bool blinkChanged, const CursorState& cursor) const {
  const std::span<const Cell> cells = video.Row(row);
  if (!SameCells(cells, &shown_[static_cast<std::size_t>((row - 1) * columns_)])) return true;
  if (blinkChanged && Blinks(cells)) return true;
  // A cursor that moves from row 3 to row 5 needs both drawn: one to lose it, one to gain it.
  return cursor != shownCursor_ && (row == cursor.row || row == shownCursor_.row);
}

std::uint64_t Rasterizer::NextChangeFrame(std::uint64_t frame) const {
  std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
  // Rounds up to the next multiple strictly after frame, so a frame right on a phase change yields
  // the following one, not itself.
  if (anyBlink_) next = (frame / kBlinkFrames + 1) * kBlinkFrames;
  if (cursorPossible_) next = std::min(next, (frame / kCursorFrames + 1) * kCursorFrames);
  return next;
}

void Rasterizer::DrawRow(const VideoMemory& video, int row, bool blinkShown, const CursorState& cursor) {
  const std::span<const Cell> cells = video.Row(row);
  for (int column = 1; column <= columns_; ++column) {
    DrawCell(row, column, cells[static_cast<std::size_t>(column - 1)], blinkShown,
             row == cursor.row && column == cursor.column);
  }
  std::copy(cells.begin(), cells.end(), shown_.begin() + (row - 1) * columns_);
}

void Rasterizer::DrawCell(int row, int column, Cell cell, bool blinkShown, bool cursorHere) {
  const CellColours colours = ColoursOf(cell.attr, monochrome_, brightBackgrounds_);
  const std::uint32_t fg = colours_[static_cast<std::size_t>(colours.foreground)];
  const std::uint32_t bg = colours_[static_cast<std::size_t>(colours.background)];
  const bool hidden = colours.blink && !blinkShown;
  // A blinked-off character is drawn in its background colour, which makes flip 0 and hides its
  // underline too.
  const std::uint32_t ink = hidden ? bg : fg;
  const std::uint32_t flip = ink ^ bg;
  const bool ninth = RepeatsEighthColumn(cell.ch);
  std::uint32_t* out = pixels_.data() + static_cast<std::size_t>((row - 1) * kCellHeight * width_ + (column - 1) * kCellWidth);
  for (int dotRow = 0; dotRow < kCellHeight; ++dotRow, out += width_) {
    const unsigned dots = glyphs_.Row(cell.ch, dotRow);
    // The 8 dots move up one bit to free bit 0 for the 9th: 0x81 becomes 0x102, or 0x103 for
    // 0xC0-0xDF, whose horizontal lines must reach the next cell.
    unsigned pattern = dots << 1 | (ninth ? (dots & 1u) : 0u);
    if (colours.underline && dotRow == kUnderlineRow) pattern = 0x1FF;
    if (cursorHere && dotRow >= kCursorFirstRow && dotRow <= kCursorLastRow) {
      // The cursor is drawn in the cell's foreground, blinking character or not.
      std::fill_n(out, kCellWidth, fg);
      continue;
    }
    for (int dot = 0; dot < kCellWidth; ++dot) {
      // The mask is all ones for a set dot and 0 otherwise; bg ^ flip gives ink back, so each dot
      // is chosen without a branch.
      const std::uint32_t mask = 0u - ((pattern >> (kCellWidth - 1 - dot)) & 1u);
      out[dot] = bg ^ (flip & mask);
    }
  }
}

}  // namespace platform
