// The canvas an ANSI picture is drawn on: a fixed number of columns and as
// many rows of cells (platform::Cell) as the picture writes, growing
// downward without the screen's 25-row limit. Rows and columns count from
// 1. A row that comes to be is filled with the blank cell (light grey on
// black, or what the last clear left). The canvas holds at most mostCells
// cells: what a picture writes below its last row is dropped and the canvas
// says it was cut, so a lying file cannot take all memory.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/pc/cell.hpp"

namespace art {

// The widest picture drawn, and the most cells of one (64 MB).
inline constexpr int kMostColumns = 1024;
inline constexpr std::size_t kMostCells = std::size_t{1} << 25;

class ArtCanvas {
 public:
  // columns from 1 to kMostColumns (others are brought within them).
  explicit ArtCanvas(int columns, std::size_t mostCells = kMostCells);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // The last row a picture may write.
  int MostRows() const { return mostRows_; }
  // True when something was to be written below MostRows.
  bool Cut() const { return cut_; }
  platform::Cell Blank() const { return blank_; }

  // Row row (1 .. Rows()).
  std::span<const platform::Cell> Row(int row) const;
  // The cell at (row, column), the blank cell beyond the rows written.
  platform::Cell At(int row, int column) const;

  // Writes cell at (row, column); column within 1 .. Columns().
  void Put(int row, int column, platform::Cell cell);
  // Sets the cells first .. last of row (clipped to the columns) to cell.
  void Fill(int row, int first, int last, platform::Cell cell);
  // No rows any more; rows that come to be from now on are filled with blank.
  void Clear(platform::Cell blank);

 private:
  // Makes the canvas row rows high; false (and Cut) when it may not be.
  bool Reach(int row);

  int columns_;
  int mostRows_;
  int rows_ = 0;
  bool cut_ = false;
  platform::Cell blank_{};
  std::vector<platform::Cell> cells_;
};

}  // namespace art
