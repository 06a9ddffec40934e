// The canvas's cells lie row after row in one vector that grows as rows
// are reached.
#include "art/art_canvas.hpp"

#include <algorithm>

namespace art {

// Keeps a grid in which cells_ holds exactly rows_ times columns_ cells. Put and Fill first call
// Reach, which adds rows on demand or refuses; Clear empties the grid and sets the blank that
// later rows get. columns_ must be set before mostRows_, which divides by it: 80 columns and the
// default limit give 419430 rows.
ArtCanvas::ArtCanvas(int columns, std::size_t mostCells)
    : columns_(std::clamp(columns, 1, kMostColumns)),
      mostRows_(static_cast<int>(std::min<std::size_t>(mostCells / static_cast<std::size_t>(columns_), 1u << 30))) {}

// row is not checked here. The span points into cells_, so growing or clearing the canvas can
// leave it dangling.
std::span<const platform::Cell> ArtCanvas::Row(int row) const {
  return std::span<const platform::Cell>(cells_).subspan(
      static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_), static_cast<std::size_t>(columns_));
}

platform::Cell ArtCanvas::At(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return blank_;
  return Row(row)[static_cast<std::size_t>(column - 1)];
}

// Rows skipped over become blank too: from 3 to 5 rows of 80, cells_ grows from 240 to 400. A row
// below 1 is refused without marking a cut.
bool ArtCanvas::Reach(int row) {
  if (row <= rows_) return row >= 1;
  if (row > mostRows_) {
    cut_ = true;
    return false;
  }
  cells_.resize(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_), blank_);
  rows_ = row;
  return true;
}

void ArtCanvas::Put(int row, int column, platform::Cell cell) {
  if (column < 1 || column > columns_ || !Reach(row)) return;
  cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column - 1)] = cell;
}

void ArtCanvas::Fill(int row, int first, int last, platform::Cell cell) {
  first = std::max(first, 1);
  last = std::min(last, columns_);
  if (first > last || !Reach(row)) return;
  // Taken after Reach, whose resize may move the cells.
  const auto start =
      cells_.begin() + static_cast<long>(static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_));
  std::fill(start + (first - 1), start + last, cell);
}

void ArtCanvas::Clear(platform::Cell blank) {
  cells_.clear();
  rows_ = 0;
  cut_ = false;  // what was cut is cleared away with the rest
  blank_ = blank;
}

}  // namespace art
