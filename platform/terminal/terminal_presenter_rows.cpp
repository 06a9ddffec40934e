// The presenter's rows: the diff of one row, the order its changed cells go
// out in (left to right, or pen by pen, whichever costs least, tried from
// the same state), blank runs erased where the terminal erases in the pen's
// colour, the cursor's cheapest moves, and the display's last cell.
#include <algorithm>
#include <cstdlib>

#include "platform/terminal/terminal_presenter.hpp"

namespace platform {

namespace {

// A row whose changed cells have more pens than this goes left to right.
constexpr int kMostOrderedPens = 3;
// Rows the cursor is moved up or down by one at a time, at most.
constexpr int kMostVertical = 3;
// What a move after an erase costs about: an erase must save more than it.
constexpr int kMoveAfterErase = 4;

}  // namespace

TerminalPresenter::TerminalState TerminalPresenter::State() const {
  return {cursorRow_, cursorColumn_, wrapPending_, pen_, penAttr_, acs_};
}

void TerminalPresenter::SetState(const TerminalState& state) {
  cursorRow_ = state.cursorRow;
  cursorColumn_ = state.cursorColumn;
  wrapPending_ = state.wrapPending;
  pen_ = state.pen;
  penAttr_ = state.penAttr;
  acs_ = state.acs;
}

std::string TerminalPresenter::VerticalMoves(int from, int to) const {
  if (regionTop_ == 0 || to < 1 || to > displayRows_ || std::abs(to - from) > kMostVertical) return {};
  std::string moves;
  if (to > from && (regionBottom_ < from || regionBottom_ >= to)) {  // a line feed at the region's bottom scrolls it
    for (int r = from; r < to; ++r) moves += caps_.cursorDown;
  }
  if (to < from && (from < regionTop_ || to >= regionTop_)) {  // a move up stops at the region's top
    for (int r = to; r < from; ++r) moves += caps_.cursorUp;
  }
  return moves;
}

// The cheapest way there from a known position: the cursor address, or along
// the row (to its start, to a column, some columns right or left), or to a
// row (by its address, or a few rows up or down where no margin of the
// scrolling region is in the way) and then along it.
void TerminalPresenter::MoveTo(std::string& out, int row, int column) {
  // Waiting to wrap, the cursor is not where the next character goes: it is moved even to its own place.
  if (cursorRow_ == row && cursorColumn_ == column && !wrapPending_) return;
  std::string best = row == 1 && column == 1 && !caps_.cursorHome.empty() ? caps_.cursorHome
                                                                           : caps_.MoveTo(row - 1, column - 1);
  if (cursorRow_ != 0) {
    const auto consider = [&best](std::string candidate) {
      if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
    };
    // prefix (a row address, downs or nothing), then the cheapest move along the row from column from.
    const auto along = [&](const std::string& prefix, int from) {
      if (column == from) return consider(prefix);
      const auto then = [&](const std::string& move) {
        if (!move.empty()) consider(prefix + move);
      };
      if (column == 1) then(caps_.carriageReturn);
      then(caps_.ColumnAddress(column - 1));
      then(column > from ? caps_.Right(column - from) : caps_.Left(from - column));
    };
    const std::string vertical = row == cursorRow_ ? std::string() : VerticalMoves(cursorRow_, row);
    const std::string& cr = caps_.carriageReturn;
    if (wrapPending_) {
      // At the last column, waiting to wrap: only a carriage return (or an address) goes on safely.
      if (!cr.empty() && (row == cursorRow_ || !vertical.empty())) along(cr + vertical, 1);
    } else if (row == cursorRow_) {
      along("", cursorColumn_);
    } else {
      if (!caps_.rowAddress.empty()) along(caps_.RowAddress(row - 1), cursorColumn_);
      if (!vertical.empty()) along(vertical, cursorColumn_);
      if (!vertical.empty() && !cr.empty()) along(cr + vertical, 1);
    }
  }
  out += best;
  cursorRow_ = row;
  cursorColumn_ = column;
  wrapPending_ = false;
}

bool TerminalPresenter::WritingWraps(int row, int column) const {
  return row == displayRows_ && column == displayColumns_ && caps_.autoRightMargin && !caps_.eatNewlineGlitch;
}

void TerminalPresenter::DiffRow(std::string& out, const VideoMemory& video, int row) {
  const int columns = std::min(video.Columns(), displayColumns_);
  std::vector<int> changed;
  std::vector<std::uint8_t> pens;
  for (int column = 1; column <= columns; ++column) {
    const FrontCell& shown = Front(row, column);
    const Cell cell = video.At(row, column);
    if (shown.known && shown.cell == cell) continue;
    changed.push_back(column);
    if (std::find(pens.begin(), pens.end(), cell.attr) == pens.end()) pens.push_back(cell.attr);
  }
  if (changed.empty()) return;
  if (!tryOrders_ || pens.size() == 1 || pens.size() > kMostOrderedPens || WritingWraps(row, changed.back())) {
    WriteCells(out, video, row, changed);
    return;
  }
  // Left to right, and pen by pen in each order of the pens.
  std::vector<std::vector<int>> orders{changed};
  std::sort(pens.begin(), pens.end());
  do {
    std::vector<int> order;
    for (std::uint8_t pen : pens) {
      for (int column : changed) {
        if (video.At(row, column).attr == pen) order.push_back(column);
      }
    }
    orders.push_back(std::move(order));
  } while (std::next_permutation(pens.begin(), pens.end()));
  WriteCells(out, video, row, orders[CheapestOrder(video, row, orders)]);
}

std::size_t TerminalPresenter::CheapestOrder(const VideoMemory& video, int row,
                                             const std::vector<std::vector<int>>& orders) {
  // Each is tried from the same state, the row's front cells put back after it.
  const TerminalState start = State();
  const auto rowStart = front_.begin() + (row - 1) * frontColumns_;
  const std::vector<FrontCell> before(rowStart, rowStart + frontColumns_);
  std::size_t best = 0;
  std::size_t bestSize = 0;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    std::string trial;
    WriteCells(trial, video, row, orders[i]);
    if (i == 0 || trial.size() < bestSize) {
      best = i;
      bestSize = trial.size();
    }
    SetState(start);
    std::copy(before.begin(), before.end(), rowStart);
  }
  return best;
}

void TerminalPresenter::WriteCells(std::string& out, const VideoMemory& video, int row, const std::vector<int>& columns) {
  for (const int column : columns) {
    const Cell cell = video.At(row, column);
    if (Front(row, column).known && Front(row, column).cell == cell) continue;  // erased, or rewritten in a gap
    if (WritingWraps(row, column)) {
      PutLastCell(out, video);
      continue;
    }
    // Rewrite a short gap of unchanged cells in the current pen instead of moving.
    if (cursorRow_ == row && !wrapPending_ && cursorColumn_ < column && column - cursorColumn_ <= kMaxRewriteGap) {
      bool cheap = true;
      for (int c = cursorColumn_; c < column && cheap; ++c) {
        const FrontCell& shown = Front(row, c);
        cheap = shown.known && shown.cell == video.At(row, c) && shown.cell.attr == penAttr_;
      }
      if (cheap) {
        for (int c = cursorColumn_; c < column; ++c) PutCell(out, row, c, video.At(row, c));
      }
    }
    if (EraseBlanks(out, video, row, column) > 0) continue;
    PutCell(out, row, column, cell);
  }
}

int TerminalPresenter::EraseBlanks(std::string& out, const VideoMemory& video, int row, int column) {
  if (!caps_.backColorErase || monochrome_ || caps_.eraseChars.empty()) return 0;
  const Cell first = video.At(row, column);
  const auto isBlank = [&](Cell cell) {
    const GlyphForm& form = glyphs_[cell.ch];
    return cell.attr == first.attr && !form.alternate && form.bytes == " ";
  };
  if (!isBlank(first)) return 0;
  const int columns = std::min(video.Columns(), displayColumns_);
  int n = 0;
  while (column + n <= columns && isBlank(video.At(row, column + n))) ++n;
  const std::string erase = caps_.EraseCharacters(n);
  if (erase.empty() || static_cast<int>(erase.size()) + kMoveAfterErase >= n) return 0;
  MoveTo(out, row, column);
  SetPen(out, first.attr);
  out += erase;
  for (int c = column; c < column + n; ++c) Front(row, c) = {video.At(row, c), true};
  return n;
}

void TerminalPresenter::PutCell(std::string& out, int row, int column, Cell cell) {
  MoveTo(out, row, column);
  SetPen(out, cell.attr);
  PutGlyph(out, cell);
  Front(row, column) = {cell, true};
  if (++cursorColumn_ <= displayColumns_) return;
  if (caps_.autoRightMargin && caps_.eatNewlineGlitch) {
    cursorColumn_ = displayColumns_;  // waits at the last column for the next character to wrap
    wrapPending_ = true;
  } else if (!caps_.autoRightMargin) {
    cursorColumn_ = displayColumns_;  // stays at the last column
  } else {
    cursorRow_ = 0;  // wrapped at once: position unknown
  }
}

// The display's last cell on a terminal that wraps, and so would scroll, at
// once after it: written with the margins off where terminfo has them; else
// written one cell to the left and pushed into place by inserting the cell
// that belongs there; else left alone.
void TerminalPresenter::PutLastCell(std::string& out, const VideoMemory& video) {
  const int row = displayRows_;
  const int column = displayColumns_;
  const Cell last = video.At(row, column);
  if (!caps_.exitAmMode.empty() && !caps_.enterAmMode.empty()) {
    MoveTo(out, row, column);
    SetPen(out, last.attr);
    out += caps_.exitAmMode;
    PutGlyph(out, last);
    out += caps_.enterAmMode;
    Front(row, column) = {last, true};
    cursorRow_ = 0;
    return;
  }
  if (!caps_.CanInsert() || column < 2) return;
  const Cell before = video.At(row, column - 1);
  MoveTo(out, row, column - 1);
  SetPen(out, last.attr);
  PutGlyph(out, last);
  cursorColumn_ = column;
  MoveTo(out, row, column - 1);
  SetPen(out, before.attr);
  const bool insertMode = !caps_.enterInsertMode.empty() && !caps_.exitInsertMode.empty();
  out += insertMode ? caps_.enterInsertMode : caps_.InsertCharacters(1);
  PutGlyph(out, before);
  out += caps_.insertPadding;
  if (insertMode) out += caps_.exitInsertMode;
  Front(row, column - 1) = {before, true};
  Front(row, column) = {last, true};
  cursorColumn_ = column;
}

}  // namespace platform
