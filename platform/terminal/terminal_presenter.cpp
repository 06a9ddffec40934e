// The presenter's frame: repaint or scrolls, then a row-by-row diff
// (terminal_presenter_rows.cpp), then the cursor. The front buffer always equals what the terminal shows, or says it
// does not know; so do the pen, the character set, the scrolling region and
// the cursor it remembers.
#include "platform/terminal/terminal_presenter.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
// A frame of at most this many scrolls is a step, whose rows are written in the cheapest order.
constexpr std::size_t kMostStepScrolls = 2;
// Freed cells a scroll must leave right to be worth a pen change of its own.
constexpr int kFillWorth = 8;
const GlyphForm kBlank{" ", false};
}  // namespace

GlyphForms FormsOnTerminal(const TerminalCapabilities& caps, const Charset& charset) {
  const bool acsUsable = !caps.enterAcs.empty() && !caps.exitAcs.empty();
  return TerminalGlyphForms(charset, acsUsable ? caps.acsChars : std::string());
}

TerminalPresenter::TerminalPresenter(TerminalCapabilities caps, bool monochrome, int displayRows,
                                     int displayColumns, const Charset& charset)
    : caps_(std::move(caps)), monochrome_(monochrome), displayRows_(displayRows), displayColumns_(displayColumns) {
  glyphs_ = FormsOnTerminal(caps_, charset);
  usesAcs_ = std::any_of(glyphs_.begin(), glyphs_.end(), [](const GlyphForm& form) { return form.alternate; });
  // With automatic margins and no xenl, the last column of a region's bottom
  // row wraps at once and would scroll the region: such terminals get the
  // whole screen back after each scroll.
  keepRegion_ = !caps_.autoRightMargin || caps_.eatNewlineGlitch;
}

void TerminalPresenter::SetDisplaySize(int rows, int columns) {
  displayRows_ = rows;
  displayColumns_ = columns;
  Invalidate();
}

void TerminalPresenter::Invalidate() {
  valid_ = false;
  pen_.reset();
  penAttr_ = -1;
  acs_ = -1;
  regionTop_ = 0;
  regionBottom_ = 0;
  cursorRow_ = 0;
  wrapPending_ = false;
  cursorShown_ = -1;
}

void TerminalPresenter::SetPen(std::string& out, std::uint8_t attr) {
  if (penAttr_ == attr) return;
  const Pen to = PenOf(attr, caps_, monochrome_, brightBackgrounds_);
  if (!pen_ || !(*pen_ == to)) {
    if (PenNeedsReset(pen_, to)) NoteSgr0();
    out += PenChange(caps_, pen_, to);
    pen_ = to;
  }
  penAttr_ = attr;
}

void TerminalPresenter::ResetPen(std::string& out) {
  if (pen_ && *pen_ == Pen{}) return;
  out += caps_.exitAttributeMode;
  NoteSgr0();
  pen_ = Pen{};
  penAttr_ = -1;
}

// sgr0 leaves the alternate set off where it holds rmacs; elsewhere it may or may not.
void TerminalPresenter::NoteSgr0() {
  if (usesAcs_) acs_ = caps_.exitAttributeMode.find(caps_.exitAcs) != std::string::npos ? 0 : -1;
}

void TerminalPresenter::PutGlyph(std::string& out, Cell cell) {
  const bool blank = monochrome_ && AttrForeground(cell.attr) == 0 && AttrBackground(cell.attr) == 0;
  const GlyphForm& form = blank ? kBlank : glyphs_[cell.ch];
  if (usesAcs_ && acs_ != (form.alternate ? 1 : 0)) {
    out += form.alternate ? caps_.enterAcs : caps_.exitAcs;
    acs_ = form.alternate ? 1 : 0;
  }
  out += form.bytes;
}

std::string TerminalPresenter::Frame(const VideoMemory& video) {
  const std::vector<ScrollRecord>& scrolls = scrolls_.Records();
  std::string out;
  if (brightBackgrounds_ != video.BrightBackgrounds()) {
    // Every attribute with bit 7 means another pen now.
    brightBackgrounds_ = video.BrightBackgrounds();
    Invalidate();
  }
  if (frontRows_ != video.Rows() || frontColumns_ != video.Columns()) {
    frontRows_ = video.Rows();
    frontColumns_ = video.Columns();
    valid_ = false;
  }
  const int rows = std::min(video.Rows(), displayRows_);
  std::vector<bool> done(static_cast<size_t>(rows) + 1, false);
  tryOrders_ = valid_ && scrolls.size() <= kMostStepScrolls;
  if (!valid_) {
    Repaint(out, video);
  } else if (scrolls.empty() && HintedRegion(video) && regionTop_ != video.ScrollAreaTop()) {
    // Rows that will scroll came to be (a window was shown): their region now, before their first scroll.
    SetRegion(out, video.ScrollAreaTop(), video.ScrollAreaBottom());
  } else if (!scrolls.empty()) {
    // Rows no scroll moves first: the cursor and pen are often still there
    // from the last frame (the status line), and the scroll follows from them.
    for (int row = 1; row <= rows; ++row) {
      const bool moved = std::any_of(scrolls.begin(), scrolls.end(),
                                     [row](const ScrollRecord& scroll) { return row >= scroll.top && row <= scroll.bottom; });
      if (moved) continue;
      DiffRow(out, video, row);
      done[static_cast<size_t>(row)] = true;
    }
    for (const ScrollRecord& scroll : scrolls) ApplyScroll(out, video, scroll);
  }
  scrolls_.Clear();
  for (int row = 1; row <= rows; ++row) {
    if (!done[static_cast<size_t>(row)]) DiffRow(out, video, row);
  }
  if (!out.empty() && cursorShown_ == 1) {
    // The cursor is not seen running over the screen while it is drawn.
    out.insert(0, caps_.cursorInvisible);
    cursorShown_ = 0;
  }
  PlaceCursor(out, video);
  return out;
}

std::string TerminalPresenter::ResetBytes() const {
  std::string out = caps_.exitAttributeMode;
  if (usesAcs_) out += caps_.exitAcs;
  if (!caps_.changeScrollRegion.empty()) out += caps_.ScrollRegion(0, displayRows_ - 1);
  return out;
}

void TerminalPresenter::Repaint(std::string& out, const VideoMemory& video) {
  front_.assign(static_cast<size_t>(video.Rows() * video.Columns()), FrontCell{});
  ResetPen(out);
  if (usesAcs_) out += caps_.enableAcs;
  // A region another program left could make the terminal scroll where it
  // must not; the rows video memory will scroll get it from the start.
  if (regionTop_ == 0 && !caps_.changeScrollRegion.empty()) {
    const bool hinted = HintedRegion(video);
    SetRegion(out, hinted ? video.ScrollAreaTop() : 1, hinted ? video.ScrollAreaBottom() : displayRows_);
  }
  out += caps_.clearScreen;
  cursorRow_ = caps_.clearScreen.empty() ? 0 : 1;  // clear homes the cursor
  cursorColumn_ = 1;
  valid_ = true;
}

bool TerminalPresenter::HintedRegion(const VideoMemory& video) const {
  return keepRegion_ && !caps_.changeScrollRegion.empty() && video.ScrollAreaTop() > 0 &&
         video.ScrollAreaBottom() <= std::min(displayRows_, video.Rows());
}

void TerminalPresenter::SetRegion(std::string& out, int top, int bottom) {
  if (regionTop_ == top && regionBottom_ == bottom) return;
  out += caps_.ScrollRegion(top - 1, bottom - 1);
  regionTop_ = top;
  regionBottom_ = bottom;
  cursorRow_ = 0;  // csr leaves the cursor where the terminal likes
  wrapPending_ = false;
}

void TerminalPresenter::ApplyScroll(std::string& out, const VideoMemory& video, const ScrollRecord& scroll) {
  const int height = scroll.bottom - scroll.top + 1;
  const int shift = std::abs(scroll.count);
  const int shownColumns = std::min(frontColumns_, displayColumns_);
  // A narrow rectangle is cheaper to redraw than to scroll and repair beside it.
  const bool worthIt = (scroll.right - scroll.left + 1) * 2 >= shownColumns;
  if (shift == 0 || shift >= height || scroll.bottom > displayRows_ || !worthIt) return;
  if (!caps_.CanScroll() && !caps_.CanMoveLines()) return;

  // Freed rows take the pen's background (bce). Where the cells span the
  // terminal's whole width, scroll in the pen that pays: the fill's where
  // enough of the freed cells are blanks in it, else the pen of the first
  // freed cell, which the diff needs first anyway. Elsewhere in the pen as
  // it stands: the freed cells are taken as unknown and drawn by the diff.
  const int firstFreed = scroll.count > 0 ? scroll.bottom - shift + 1 : scroll.top;
  const bool penKnown = caps_.backColorErase && !monochrome_ && frontColumns_ >= displayColumns_;
  std::optional<Cell> freedCell;
  if (penKnown) {
    // Only runs of fill that the diff would jump over save anything.
    int fillCells = 0;
    for (int row = firstFreed; row < firstFreed + shift; ++row) {
      int run = 0;
      for (int column = 1; column <= shownColumns + 1; ++column) {
        if (column <= shownColumns && video.At(row, column) == scroll.fill) {
          ++run;
          continue;
        }
        if (run > kMaxRewriteGap) fillCells += run;
        run = 0;
      }
    }
    freedCell = fillCells >= kFillWorth && glyphs_[scroll.fill.ch].bytes == " " && !glyphs_[scroll.fill.ch].alternate
                    ? scroll.fill
                    : Cell{' ', video.At(firstFreed, 1).attr};
    SetPen(out, freedCell->attr);
  } else if (displayColumns_ > frontColumns_) {
    // The freed rows run on past the screen's columns, which keep the
    // terminal's own colours: scrolled in the plain pen, whatever the entry
    // says of bce.
    ResetPen(out);
  }
  if (caps_.CanScroll()) {
    ScrollRegion(out, scroll);
  } else {
    MoveLines(out, scroll);
  }

  // The same whole-row shift in the front buffer; freed rows hold the fill, or are unknown.
  const FrontCell freed = freedCell ? FrontCell{*freedCell, true} : FrontCell{};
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

void TerminalPresenter::ScrollRegion(std::string& out, const ScrollRecord& scroll) {
  const int shift = std::abs(scroll.count);
  SetRegion(out, scroll.top, scroll.bottom);
  // The scroll leaves the cursor where it was moved to, at the region's edge.
  if (scroll.count > 0) {
    MoveTo(out, scroll.bottom, 1);
    out += caps_.ScrollUp(shift);
  } else {
    MoveTo(out, scroll.top, 1);
    out += caps_.ScrollDown(shift);
  }
  if (!keepRegion_) SetRegion(out, 1, displayRows_);
}

// Without a scrolling region the rows scroll by lines deleted at one edge
// and as many inserted at the other: the rows below the scrolled ones move
// away and come back. Where the cursor stands after that, terminfo does not
// say.
void TerminalPresenter::MoveLines(std::string& out, const ScrollRecord& scroll) {
  const int shift = std::abs(scroll.count);
  const int deleteAt = scroll.count > 0 ? scroll.top : scroll.bottom - shift + 1;
  const int insertAt = scroll.count > 0 ? scroll.bottom - shift + 1 : scroll.top;
  MoveTo(out, deleteAt, 1);
  out += caps_.DeleteLines(shift);
  cursorRow_ = 0;
  MoveTo(out, insertAt, 1);
  out += caps_.InsertLines(shift);
  cursorRow_ = 0;
}

void TerminalPresenter::PlaceCursor(std::string& out, const VideoMemory& video) {
  const int row = video.CursorRow();
  const int column = video.CursorColumn();
  const bool show = video.CursorVisible() && row >= 1 && column >= 1 && row <= std::min(video.Rows(), displayRows_) &&
                    column <= std::min(video.Columns(), displayColumns_);
  if (show) {
    MoveTo(out, row, column);
    if (cursorShown_ != 1) out += caps_.cursorNormal;
    cursorShown_ = 1;
  } else {
    if (cursorShown_ != 0) out += caps_.cursorInvisible;
    cursorShown_ = 0;
  }
}

}  // namespace platform
