// The presenter's frame: repaint or scrolls, then a row-by-row diff that
// moves the cursor only across gaps it cannot cheaply write over, then the
// cursor. The front buffer always equals what the terminal shows, or says it
// does not know.
#include "platform/terminal_presenter.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/glyph_table.hpp"

namespace platform {

namespace {
// Unchanged cells up to this many are rewritten rather than jumped over.
constexpr int kMaxRewriteGap = 4;
}  // namespace

TerminalPresenter::TerminalPresenter(TerminalCapabilities caps, bool monochrome, int displayRows,
                                     int displayColumns)
    : caps_(std::move(caps)), monochrome_(monochrome), displayRows_(displayRows), displayColumns_(displayColumns) {}

void TerminalPresenter::SetDisplaySize(int rows, int columns) {
  displayRows_ = rows;
  displayColumns_ = columns;
  valid_ = false;
}

TerminalPresenter::Pen TerminalPresenter::PenOf(std::uint8_t attr) const {
  const int fg = AttrForeground(attr);
  const int bg = AttrBackground(attr);
  Pen pen;
  pen.blink = AttrBlink(attr);
  if (monochrome_) {
    pen.reverse = bg != 0;
    pen.bold = fg >= 8;
    return pen;
  }
  const int ansiFg = kAnsiOfPcColour[fg & 7];
  pen.bold = fg >= 8 && caps_.colors < 16;
  pen.fg = fg >= 8 && caps_.colors >= 16 ? 8 + ansiFg : ansiFg;
  pen.bg = kAnsiOfPcColour[bg];
  return pen;
}

std::string TerminalPresenter::AttributeBytes(std::uint8_t attr) const { return PenChange(-1, attr); }

std::string TerminalPresenter::PenChange(int fromAttr, std::uint8_t toAttr) const {
  const Pen to = PenOf(toAttr);
  std::string out;
  Pen from;
  // A mode can only be switched off by resetting them all.
  const bool reset = fromAttr < 0 || [&] {
    from = PenOf(static_cast<std::uint8_t>(fromAttr));
    return (from.bold && !to.bold) || (from.blink && !to.blink) || (from.reverse && !to.reverse);
  }();
  if (reset) {
    from = Pen{};
    out += caps_.exitAttributeMode;
  }
  if (to.reverse && !from.reverse) out += caps_.enterReverse;
  if (to.bold && !from.bold) out += caps_.enterBold;
  if (to.fg >= 0 && to.fg != from.fg) out += caps_.Foreground(to.fg);
  if (to.bg >= 0 && to.bg != from.bg) out += caps_.Background(to.bg);
  if (to.blink && !from.blink) out += caps_.enterBlink;
  return out;
}

std::string TerminalPresenter::GlyphBytes(Cell cell) const {
  // On a monochrome display black on black shows nothing.
  if (monochrome_ && AttrForeground(cell.attr) == 0 && AttrBackground(cell.attr) == 0) return " ";
  return GlyphUtf8(cell.ch);
}

std::string TerminalPresenter::Frame(VideoMemory& video) {
  std::string out;
  if (frontRows_ != video.Rows() || frontColumns_ != video.Columns()) {
    frontRows_ = video.Rows();
    frontColumns_ = video.Columns();
    valid_ = false;
  }
  if (!valid_) {
    Repaint(out, video);
  } else {
    for (const ScrollRecord& scroll : video.PendingScrolls()) ApplyScroll(out, scroll);
  }
  video.ClearPendingScrolls();
  const int rows = std::min(video.Rows(), displayRows_);
  for (int row = 1; row <= rows; ++row) DiffRow(out, video, row);
  if (!out.empty() && cursorShown_ == 1) {
    // The cursor is not seen running over the screen while it is drawn.
    out.insert(0, caps_.cursorInvisible);
    cursorShown_ = 0;
  }
  PlaceCursor(out, video);
  return out;
}

void TerminalPresenter::Repaint(std::string& out, const VideoMemory& video) {
  front_.assign(static_cast<size_t>(video.Rows() * video.Columns()), FrontCell{});
  out += caps_.exitAttributeMode;
  out += caps_.clearScreen;
  penAttr_ = -1;
  cursorRow_ = 0;
  cursorShown_ = -1;
  valid_ = true;
}

void TerminalPresenter::ApplyScroll(std::string& out, const ScrollRecord& scroll) {
  const int height = scroll.bottom - scroll.top + 1;
  const int shift = std::abs(scroll.count);
  const int shownColumns = std::min(frontColumns_, displayColumns_);
  // A narrow rectangle is cheaper to redraw than to scroll and repair beside it.
  const bool worthIt = (scroll.right - scroll.left + 1) * 2 >= shownColumns;
  if (shift == 0 || shift >= height || scroll.bottom > displayRows_ || !worthIt || !caps_.CanScroll()) return;

  // Freed rows take the pen's background. Where the terminal erases in the
  // pen's colour and the cells span its whole width, scroll with the fill's
  // pen, so the freed rows come out right at once; else with the plain pen.
  const bool fillKnown = caps_.backColorErase && !monochrome_ && frontColumns_ >= displayColumns_ &&
                         GlyphBytes(scroll.fill) == " ";
  if (fillKnown) {
    if (penAttr_ != scroll.fill.attr) out += PenChange(penAttr_, scroll.fill.attr);
    penAttr_ = scroll.fill.attr;
  } else {
    out += caps_.exitAttributeMode;
    penAttr_ = -1;
  }
  out += caps_.ScrollRegion(scroll.top - 1, scroll.bottom - 1);
  if (scroll.count > 0) {
    out += caps_.MoveTo(scroll.bottom - 1, 0);
    out += caps_.ScrollUp(shift);
  } else {
    out += caps_.MoveTo(scroll.top - 1, 0);
    out += caps_.ScrollDown(shift);
  }
  out += caps_.ScrollRegion(0, displayRows_ - 1);
  cursorRow_ = 0;

  // The same whole-row shift in the front buffer; freed rows hold the fill, or are unknown.
  const FrontCell freed = fillKnown ? FrontCell{scroll.fill, true} : FrontCell{};
  const auto rowStart = [&](int row) { return front_.begin() + (row - 1) * frontColumns_; };
  if (scroll.count > 0) {
    for (int row = scroll.top; row <= scroll.bottom - shift; ++row) {
      std::copy_n(rowStart(row + shift), frontColumns_, rowStart(row));
    }
    std::fill(rowStart(scroll.bottom - shift + 1), rowStart(scroll.bottom + 1), freed);
  } else {
    for (int row = scroll.bottom; row >= scroll.top + shift; --row) {
      std::copy_n(rowStart(row - shift), frontColumns_, rowStart(row));
    }
    std::fill(rowStart(scroll.top), rowStart(scroll.top + shift), freed);
  }
}

bool TerminalPresenter::Skipped(int row, int column) const {
  // Writing the last cell of a terminal that wraps at once would scroll it.
  return row == displayRows_ && column == displayColumns_ && caps_.autoRightMargin && !caps_.eatNewlineGlitch;
}

void TerminalPresenter::DiffRow(std::string& out, const VideoMemory& video, int row) {
  const int columns = std::min(video.Columns(), displayColumns_);
  for (int column = 1; column <= columns; ++column) {
    const Cell cell = video.At(row, column);
    const FrontCell& shown = Front(row, column);
    if ((shown.known && shown.cell == cell) || Skipped(row, column)) continue;
    // Rewrite a short gap of unchanged cells in the current pen instead of moving.
    if (cursorRow_ == row && cursorColumn_ < column && column - cursorColumn_ <= kMaxRewriteGap) {
      bool cheap = true;
      for (int c = cursorColumn_; c < column && cheap; ++c) cheap = Front(row, c).known && Front(row, c).cell.attr == penAttr_;
      if (cheap) {
        for (int c = cursorColumn_; c < column; ++c) PutCell(out, row, c, video.At(row, c));
      }
    }
    PutCell(out, row, column, cell);
  }
}

void TerminalPresenter::PutCell(std::string& out, int row, int column, Cell cell) {
  if (cursorRow_ != row || cursorColumn_ != column) {
    out += caps_.MoveTo(row - 1, column - 1);
    cursorRow_ = row;
    cursorColumn_ = column;
  }
  if (penAttr_ != cell.attr) {
    out += PenChange(penAttr_, cell.attr);
    penAttr_ = cell.attr;
  }
  out += GlyphBytes(cell);
  Front(row, column) = {cell, true};
  ++cursorColumn_;
  if (cursorColumn_ > displayColumns_) cursorRow_ = 0;  // a pending wrap: position unknown
}

void TerminalPresenter::PlaceCursor(std::string& out, const VideoMemory& video) {
  const int row = video.CursorRow();
  const int column = video.CursorColumn();
  const bool show = video.CursorVisible() && row >= 1 && column >= 1 && row <= std::min(video.Rows(), displayRows_) &&
                    column <= std::min(video.Columns(), displayColumns_);
  if (show) {
    if (cursorRow_ != row || cursorColumn_ != column) {
      out += caps_.MoveTo(row - 1, column - 1);
      cursorRow_ = row;
      cursorColumn_ = column;
    }
    if (cursorShown_ != 1) out += caps_.cursorNormal;
    cursorShown_ = 1;
  } else {
    if (cursorShown_ != 0) out += caps_.cursorInvisible;
    cursorShown_ = 0;
  }
}

}  // namespace platform
