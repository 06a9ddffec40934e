// Following the display's size. A resize fits the screen to the display's
// rows: the window at the bottom of the stack, when it covered the whole
// screen, is stretched to the new size; the last row (a status line, a
// prompt, a message) keeps what it showed; the program draws its own content
// again; and every window above is put back as it stood, over a freshly saved
// background. A display too small for the screen shows a one-line notice on
// the console's video memory while the program's screen lives on hidden, to
// come back whole when the display has grown again.
#include <algorithm>

#include "toolkit/toolkit.hpp"
#include "toolkit/window.hpp"

namespace toolkit {

namespace {

constexpr std::uint8_t kNoticeAttr = 0x07;

// Copies a rectangle from one grid to the same place of another.
void CopyRect(const platform::VideoMemory& from, platform::VideoMemory& to, const CellRect& rect) {
  to.CopyIn(rect.top, rect.left, rect.bottom, rect.right, from.CopyOut(rect.top, rect.left, rect.bottom, rect.right));
}

}  // namespace

void Toolkit::FollowDisplaySize(int minRows, int columns, std::string notice, std::function<void()> onResize) {
  following_ = true;
  minRows_ = minRows;
  screenColumns_ = columns;
  smallNotice_ = std::move(notice);
  onResize_ = std::move(onResize);
  if (console_.DisplayRows() != screenRows_ || console_.DisplayColumns() < columns) HandleResize();
}

void Toolkit::HandleResize() {
  if (!following_) return;
  const int rows = console_.DisplayRows();
  const int columns = console_.DisplayColumns();
  if (rows < minRows_ || columns < screenColumns_) {
    ShowTooSmall(rows, columns);
    return;
  }
  LeaveTooSmall();
  if (rows != screenRows_) FitScreen(rows);
}

void Toolkit::ShowTooSmall(int rows, int columns) {
  if (!hidden_) hidden_ = std::make_unique<platform::VideoMemory>(console_.Video());
  platform::VideoMemory& shown = console_.Video();
  shown.Resize(std::max(rows, 1), std::max(columns, 1));
  shown.Fill(1, 1, shown.Rows(), shown.Columns(), platform::Cell{' ', kNoticeAttr});
  for (int c = 1; c <= shown.Columns() && c <= static_cast<int>(smallNotice_.size()); ++c) {
    shown.At(1, c) = platform::Cell{static_cast<std::uint8_t>(smallNotice_[static_cast<size_t>(c - 1)]), kNoticeAttr};
  }
  shown.SetCursorVisible(false);
}

void Toolkit::LeaveTooSmall() {
  if (!hidden_) return;
  platform::VideoMemory& shown = console_.Video();
  shown = *hidden_;
  hidden_.reset();
}

void Toolkit::StretchBottomWindow(int oldRows) {
  if (shown_.empty()) return;
  Window& window = *windows_[static_cast<size_t>(shown_.front())];
  if (window.top != 1 || window.left != 1 || window.bottom != oldRows || window.right != screenColumns_) return;
  // What lay beneath keeps its place; the new part of it is blank.
  platform::VideoMemory beneath(oldRows, screenColumns_);
  beneath.CopyIn(1, 1, oldRows, screenColumns_, window.under);
  beneath.Resize(screenRows_, screenColumns_);
  window.under = beneath.CopyOut(1, 1, screenRows_, screenColumns_);
  window.bottom = screenRows_;
  DrawWindow(window);
  NoteScrollArea();
}

void Toolkit::FitScreen(int rows) {
  platform::VideoMemory& video = Video();
  const platform::VideoMemory before = video;
  const int oldRows = screenRows_;
  const bool cursorOnLastRow = video.CursorRow() == oldRows;
  video.Resize(rows, screenColumns_);
  screenRows_ = rows;
  StretchBottomWindow(oldRows);
  video.CopyIn(rows, 1, rows, screenColumns_, before.Row(oldRows));
  if (cursorOnLastRow) video.SetCursor(rows, before.CursorColumn());
  // The program draws in the bottom window, as it did before the others came.
  const std::vector<WindowHandle> above(shown_.begin() + (shown_.empty() ? 0 : 1), shown_.end());
  shown_.resize(std::min<std::size_t>(shown_.size(), 1));
  if (onResize_) onResize_();
  shown_.insert(shown_.end(), above.begin(), above.end());
  // The windows above the bottom one, as they stood, over what is beneath now.
  const int lowest = std::min(oldRows, rows);
  for (const WindowHandle handle : above) {
    Window& window = *windows_[static_cast<size_t>(handle)];
    if (window.bottom + (window.shadow ? 1 : 0) > lowest) continue;
    SaveBeneath(window);
    CopyRect(before, video, window.Area());
    if (!window.shadow) continue;
    for (const CellRect& strip : window.ShadowStrips()) {
      if (!strip.Empty()) CopyRect(before, video, strip);
    }
  }
}

}  // namespace toolkit
