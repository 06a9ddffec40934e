// Video memory: a row-major cell grid with a cursor; its scrolls go to the
// log that follows it, if any.
#include "platform/pc/video_memory.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace platform {

// Keeps the screen as one vector of cells, row after row, which positions counted from 1 reach
// through Index. Filling, copying and scrolling work on inclusive rectangles of it, and a scroll
// by a count other than 0 also adds a record to the linked log. Grid and log point at each other,
// so linking sets both pointers. Resizing replaces the vector, then brings log, scroll area,
// reading hints and cursor in line with it.
VideoMemory::VideoMemory(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns)) {
  assert(rows > 0 && columns > 0);
}

// Unlinks the old grid before linking the new one, so following the same grid again ends linked,
// with no records. Null leaves the log idle, as its destructor needs.
void ScrollLog::Follow(VideoMemory* video) {
  if (video_ != nullptr) video_->link_.log = nullptr;
  records_.clear();
  video_ = video;
  if (video_ == nullptr) return;
  // A grid has one log at most: the one that followed it until now loses its pointer but keeps its
  // records.
  if (video_->link_.log != nullptr) video_->link_.log->video_ = nullptr;
  video_->link_.log = this;
}

bool VideoMemory::Contains(int row, int column) const {
  return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
}

Cell& VideoMemory::At(int row, int column) {
  assert(Contains(row, column));
  return cells_[static_cast<size_t>(Index(row, column))];
}

const Cell& VideoMemory::At(int row, int column) const {
  assert(Contains(row, column));
  return cells_[static_cast<size_t>(Index(row, column))];
}

// The span views the grid's own cells, so it must not be used after a Resize, which replaces them.
std::span<const Cell> VideoMemory::Row(int row) const {
  assert(row >= 1 && row <= rows_);
  return std::span<const Cell>(cells_).subspan(static_cast<size_t>(Index(row, 1)),
                                                static_cast<size_t>(columns_));
}

void VideoMemory::Fill(int top, int left, int bottom, int right, Cell fill) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, rows_);
  right = std::min(right, columns_);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) cells_[static_cast<size_t>(Index(r, c))] = fill;
  }
}

std::vector<Cell> VideoMemory::CopyOut(int top, int left, int bottom, int right) const {
  assert(Contains(top, left) && Contains(bottom, right) && top <= bottom && left <= right);
  std::vector<Cell> out;
  out.reserve(static_cast<size_t>((bottom - top + 1) * (right - left + 1)));
  for (int r = top; r <= bottom; ++r) {
    auto first = cells_.begin() + Index(r, left);
    out.insert(out.end(), first, first + (right - left + 1));
  }
  return out;
}

void VideoMemory::CopyIn(int top, int left, int bottom, int right, std::span<const Cell> cells) {
  assert(Contains(top, left) && Contains(bottom, right) && top <= bottom && left <= right);
  const int width = right - left + 1;
  assert(cells.size() == static_cast<size_t>((bottom - top + 1) * width));
  for (int r = top; r <= bottom; ++r) {
    auto from = cells.begin() + (r - top) * width;
    std::copy(from, from + width, cells_.begin() + Index(r, left));
  }
}

void VideoMemory::Scroll(int top, int left, int bottom, int right, int count, Cell fill) {
  assert(Contains(top, left) && Contains(bottom, right) && top <= bottom && left <= right);
  const int height = bottom - top + 1;
  const int width = right - left + 1;
  if (count == 0) return;
  if (std::abs(count) >= height) {
    Fill(top, left, bottom, right, fill);
  } else if (count > 0) {
    // Upwards the copy starts at the top, so no row is overwritten before it is read: for rows 1
    // to 5 and count 2, rows 3, 4, 5 go to 1, 2, 3, then rows 4 and 5 are filled.
    for (int r = top; r <= bottom - count; ++r) {
      std::copy_n(cells_.begin() + Index(r + count, left), width, cells_.begin() + Index(r, left));
    }
    Fill(bottom - count + 1, left, bottom, right, fill);
  } else {
    const int n = -count;
    // Downwards it must start at the bottom for the same reason: by 2, row 3 goes to 5 before row
    // 1 goes to 3.
    for (int r = bottom; r >= top + n; --r) {
      std::copy_n(cells_.begin() + Index(r - n, left), width, cells_.begin() + Index(r, left));
    }
    Fill(top, left, top + n - 1, right, fill);
  }
  if (link_.log != nullptr) link_.log->records_.push_back({top, left, bottom, right, count, fill});
}

void VideoMemory::Resize(int rows, int columns) {
  assert(rows > 0 && columns > 0);
  std::vector<Cell> cells(static_cast<size_t>(rows * columns));
  // Index still uses the old width, so the members may change only after this loop: from 80 to 40
  // columns, row 2 is read at offset 80 and written at offset 40.
  for (int r = 1; r <= std::min(rows, rows_); ++r) {
    std::copy_n(cells_.begin() + Index(r, 1), std::min(columns, columns_), cells.begin() + (r - 1) * columns);
  }
  rows_ = rows;
  columns_ = columns;
  cells_ = std::move(cells);
  if (link_.log != nullptr) link_.log->Clear();
  if (scrollBottom_ > rows_) SetScrollArea(0, 0);
  if (reading_.bottom > rows_ || reading_.right > columns_) {
    reading_.top = reading_.left = reading_.bottom = reading_.right = 0;
  }
  if (reading_.messageRow > rows_) reading_.messageRow = 0;
  if (reading_.focusRow > rows_) reading_.focusRow = 0;
  cursorRow_ = std::min(cursorRow_, rows_);
  cursorColumn_ = std::min(cursorColumn_, columns_);
}

// An area of fewer than two rows, or one reaching off the grid, becomes 0, 0; Resize passes 0, 0
// to clear it.
void VideoMemory::SetScrollArea(int top, int bottom) {
  const bool valid = top >= 1 && top < bottom && bottom <= rows_;
  scrollTop_ = valid ? top : 0;
  scrollBottom_ = valid ? bottom : 0;
}

void VideoMemory::SetCursor(int row, int column) {
  cursorRow_ = row;
  cursorColumn_ = column;
}

}  // namespace platform
