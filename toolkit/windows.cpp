// The window stack: framed windows with a centred title and an optional
// shadow, shown over what lies beneath and closed by putting it back exactly.
// Growing and shrinking draw centred boxes of growing size, one present a step.
#include <algorithm>
#include <memory>
#include <new>

#include "toolkit/toolkit.hpp"
#include "toolkit/window.hpp"

namespace toolkit {

namespace {

// Code page 437 box characters: the line across is double and the line down single, so the corners
// have to be the mixed kind that joins the two.
constexpr std::uint8_t kUpperLeft = 213;   // ╒
constexpr std::uint8_t kUpperRight = 184;  // ╕
constexpr std::uint8_t kLowerLeft = 212;   // ╘
constexpr std::uint8_t kLowerRight = 190;  // ╛
constexpr std::uint8_t kHorizontal = 205;  // ═
constexpr std::uint8_t kVertical = 179;    // │

// Number of animation steps for a window; the last step is the window itself.
int GrowSteps(int width, int height) { return std::max(1, std::min(width, height) / 2); }

}  // namespace

// A handle is an index into windows_, and shown_ lists handles in the order they were shown, so
// its back is the topmost window. Null when nothing is shown.
Toolkit::Window* Toolkit::Current() {
  return shown_.empty() ? nullptr : windows_[static_cast<size_t>(shown_.back())].get();
}

int Toolkit::WindowsShown() const { return static_cast<int>(shown_.size()); }

// Coordinates count from 1 with both ends included. Nothing is drawn here: the window is only
// recorded, and its index becomes the handle, so entries of windows_ must keep their positions.
std::optional<WindowHandle> Toolkit::NewWindow(int left, int top, int right, int bottom,
                                               bool framed, bool clear, std::uint8_t bodyAttr,
                                               std::uint8_t frameAttr, std::uint8_t titleAttr,
                                               std::string_view title) {
  if (left < 1 || top < 1 || right > screenColumns_ || bottom > screenRows_) return std::nullopt;
  if (left > right || top > bottom) return std::nullopt;
  // A frame needs two columns and two rows for its four corners. DrawWindow relies on this too: at
  // width 1 its title limit, Width() - 2, would be negative and turn into a huge size_t.
  if (framed && (right - left < 1 || bottom - top < 1)) return std::nullopt;
  try {
    auto window = std::make_unique<Window>();
    window->left = left;
    window->top = top;
    window->right = right;
    window->bottom = bottom;
    window->framed = framed;
    window->clear = clear;
    window->bodyAttr = bodyAttr;
    window->frameAttr = frameAttr;
    window->titleAttr = titleAttr;
    window->title = std::string(title);
    windows_.push_back(std::move(window));
    return static_cast<WindowHandle>(windows_.size() - 1);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// A framed box must be at least 2 by 2. At exactly that size the loops do nothing and only the
// four corners are drawn.
void Toolkit::DrawBox(int top, int left, int bottom, int right, bool framed,
                      std::uint8_t frameAttr, std::uint8_t bodyAttr) {
  if (!framed) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) PutCell(r, c, ' ', bodyAttr);
    }
    return;
  }
  for (int c = left + 1; c < right; ++c) {
    PutCell(top, c, kHorizontal, frameAttr);
    PutCell(bottom, c, kHorizontal, frameAttr);
  }
  for (int r = top + 1; r < bottom; ++r) {
    PutCell(r, left, kVertical, frameAttr);
    PutCell(r, right, kVertical, frameAttr);
    for (int c = left + 1; c < right; ++c) PutCell(r, c, ' ', bodyAttr);
  }
  PutCell(top, left, kUpperLeft, frameAttr);
  PutCell(top, right, kUpperRight, frameAttr);
  PutCell(bottom, left, kLowerLeft, frameAttr);
  PutCell(bottom, right, kLowerRight, frameAttr);
}

void Toolkit::DrawWindow(const Window& window) {
  if (window.clear) {
    DrawBox(window.top, window.left, window.bottom, window.right, window.framed,
            window.frameAttr, window.bodyAttr);
  } else if (window.framed) {
    // Frame only: the interior keeps what was beneath.
    const platform::Cell h{kHorizontal, DisplayAttribute(window.frameAttr)};
    // These cells go to Video() directly, so the attribute is passed through DisplayAttribute
    // here.
    const platform::Cell v{kVertical, DisplayAttribute(window.frameAttr)};
    Video().Fill(window.top, window.left, window.top, window.right, h);
    Video().Fill(window.bottom, window.left, window.bottom, window.right, h);
    Video().Fill(window.top, window.left, window.bottom, window.left, v);
    Video().Fill(window.top, window.right, window.bottom, window.right, v);
    // The fills above ran over the corner cells, so the corners have to come after them.
    PutCell(window.top, window.left, kUpperLeft, window.frameAttr);
    PutCell(window.top, window.right, kUpperRight, window.frameAttr);
    PutCell(window.bottom, window.left, kLowerLeft, window.frameAttr);
    PutCell(window.bottom, window.right, kLowerRight, window.frameAttr);
  }
  if (window.framed && !window.title.empty()) {
    // The title is cut to leave both corners standing, then centred. In a window from column 10 to
    // 29 (width 20) a title of 7 starts at 10 + 13 / 2 = 16, and the odd cell falls to its right.
    const std::string_view title =
        std::string_view(window.title).substr(0, static_cast<size_t>(window.Width() - 2));
    const int start = window.left + (window.Width() - static_cast<int>(title.size())) / 2;
    WriteAt(title, window.top, start, window.titleAttr);
  }
}

// Changes attributes only, so the characters beneath stay readable in the shadow. The strips are
// not checked against the screen here; call it only when window.shadow is set.
void Toolkit::DrawShadow(const Window& window) {
  const std::uint8_t attr = DisplayAttribute(settings.ShadowColour);
  for (const CellRect& strip : window.ShadowStrips()) {
    for (int r = strip.top; r <= strip.bottom; ++r) {
      for (int c = strip.left; c <= strip.right; ++c) Video().At(r, c).attr = attr;
    }
  }
}

// Must run before anything of the window is drawn, and after window.shadow is decided, since that
// flag settles whether the strips are copied.
void Toolkit::SaveBeneath(Window& window) {
  window.under = Video().CopyOut(window.top, window.left, window.bottom, window.right);
  const std::array<CellRect, 2> strips = window.ShadowStrips();
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const CellRect& strip = strips[i];
    // RestoreBeneath goes by whether these cells are empty, not by the shadow flag, so cells left
    // from an earlier attempt must not survive.
    window.underShadow[i].clear();
    if (window.shadow && !strip.Empty()) {
      window.underShadow[i] = Video().CopyOut(strip.top, strip.left, strip.bottom, strip.right);
    }
  }
}

// The saved cells are not used up, so an animation can call this before each step.
void Toolkit::RestoreBeneath(const Window& window) {
  Video().CopyIn(window.top, window.left, window.bottom, window.right, window.under);
  const std::array<CellRect, 2> strips = window.ShadowStrips();
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const CellRect& strip = strips[i];
    if (!window.underShadow[i].empty()) {
      Video().CopyIn(strip.top, strip.left, strip.bottom, strip.right, window.underShadow[i]);
    }
  }
}

// Draws the centred box of animation step `step` of `steps` and shows it.
void Toolkit::AnimateStep(const Window& window, int step, int steps) {
  const int minimum = window.framed ? 2 : 1;
  // Multiplying before dividing keeps the fraction. A 20 by 10 window has 5 steps; step 2 is 8 by
  // 4, placed 6 columns and 3 rows in from the window's corner.
  const int height = std::max(minimum, window.Height() * step / steps);
  const int width = std::max(minimum, window.Width() * step / steps);
  const int top = window.top + (window.Height() - height) / 2;
  const int left = window.left + (window.Width() - width) / 2;
  DrawBox(top, left, top + height - 1, left + width - 1, window.framed, window.frameAttr,
          window.bodyAttr);
  console_.Present();
  if (settings.GrowSound) console_.Bell();
  if (settings.GrowDelay > 0) console_.Time().SleepMilliseconds(static_cast<std::uint64_t>(settings.GrowDelay));
}

bool Toolkit::ShowWindow(WindowHandle handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= windows_.size()) return false;
  Window& window = *windows_[static_cast<size_t>(handle)];
  if (window.shown) return false;
  if (window.right > Video().Columns() || window.bottom > Video().Rows()) return false;
  // The shadow is all or nothing: on 80 by 25 it needs right <= 78 and bottom <= 24. The choice is
  // kept in the window, so a later change of the setting does not affect closing it.
  window.shadow = settings.WindowShadows && window.right + 2 <= Video().Columns() &&
                  window.bottom < Video().Rows();
  // Both allocating steps come before any drawing, so running out of memory leaves the screen as
  // it was and the window not shown.
  try {
    SaveBeneath(window);
    shown_.push_back(handle);
  } catch (const std::bad_alloc&) {
    return false;
  }
  window.cursorRow = Video().CursorRow();
  window.cursorColumn = Video().CursorColumn();
  window.cursorVisible = Video().CursorVisible();
  window.textAttr = textAttr_;
  // Has to be saved before NoteScrollArea below overwrites the hints.
  window.reading = Video().Reading();
  window.shown = true;
  if (settings.GrowWindows) {
    const int steps = GrowSteps(window.Width(), window.Height());
    // Each box covers the smaller one before it, so nothing is restored between steps.
    for (int step = 1; step < steps; ++step) AnimateStep(window, step, steps);
    RestoreBeneath(window);  // an interior that is not cleared shows what was beneath
  }
  DrawWindow(window);
  if (window.shadow) DrawShadow(window);
  NoteScrollArea();
  return true;
}

// Goes by the bottom window of the stack, not the top one, and only if it spans the full width. A
// framed window over all of 80 by 25 gives rows 2 to 24 and columns 2 to 79.
void Toolkit::NoteScrollArea() {
  const Window* bottom = shown_.empty() ? nullptr : windows_[static_cast<size_t>(shown_.front())].get();
  const bool spans = bottom != nullptr && bottom->left == 1 && bottom->right == Video().Columns();
  Video().SetScrollArea(spans ? bottom->InnerTop() : 0, spans ? bottom->InnerBottom() : 0);
  // Without such a window the text area stays what the screen beneath had.
  if (!spans) return;
  platform::ReadingHints& reading = Video().Reading();
  reading.top = bottom->InnerTop();
  reading.left = bottom->InnerLeft();
  reading.bottom = bottom->InnerBottom();
  reading.right = bottom->InnerRight();
  reading.rowsKept = rowsKeptFromReading_;
}

// The count is remembered, so NoteScrollArea applies it again whenever the stack changes. Negative
// counts become 0.
void Toolkit::KeepRowsFromReading(int rows) {
  rowsKeptFromReading_ = std::max(rows, 0);
  NoteScrollArea();
}

void Toolkit::CloseTopWindow() {
  Window* window = Current();
  if (window == nullptr) return;
  if (settings.GrowWindows) {
    const int steps = GrowSteps(window->Width(), window->Height());
    for (int step = steps - 1; step >= 1; --step) {
      // The boxes shrink, so the larger one must be wiped first or its edge would remain.
      RestoreBeneath(*window);
      AnimateStep(*window, step, steps);
    }
  }
  RestoreBeneath(*window);
  Video().SetCursor(window->cursorRow, window->cursorColumn);
  Video().SetCursorVisible(window->cursorVisible);
  textAttr_ = window->textAttr;
  Video().Reading() = window->reading;
  window->shown = false;
  window->under.clear();
  for (std::vector<platform::Cell>& cells : window->underShadow) cells.clear();
  shown_.pop_back();
  // Comes after the pop and after the hints are put back: a spanning window still at the bottom
  // sets them anew, and otherwise the saved ones stand.
  NoteScrollArea();
}

void Toolkit::ScrollWindowText(bool up, int n) {
  if (n <= 0) return;
  const Window* window = Current();
  int top = 1, left = 1, bottom = Video().Rows(), right = Video().Columns();
  std::uint8_t attr = textAttr_;
  if (window != nullptr) {
    top = window->InnerTop();
    left = window->InnerLeft();
    bottom = window->InnerBottom();
    right = window->InnerRight();
    attr = window->bodyAttr;
  }
  // A framed window two rows high has no interior: with top 1 and bottom 2, InnerTop() is 2 and
  // InnerBottom() is 1.
  if (top > bottom || left > right) return;
  Video().Scroll(top, left, bottom, right, up ? n : -n, platform::Cell{' ', DisplayAttribute(attr)});
}

}  // namespace toolkit
