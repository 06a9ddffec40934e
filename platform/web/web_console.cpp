// The web console. Keys are taken from the page whenever the program looks
// at the keyboard, presents or waits; a wait ends at a key (the page wakes
// it) or when the picture changes by itself, whichever comes first.
#include "platform/web/web_console.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/pixels/screen_text.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "platform/web/page_keys.hpp"

namespace platform {

namespace {

// A program that computes gives the browser a turn this often, so the page
// shows its presents and hears Esc meanwhile.
constexpr std::uint64_t kTurnEveryMs = 40;
// The longest wait without a look at the picture (a key ends any wait sooner).
constexpr std::uint64_t kLongestWaitMs = 1000;
constexpr int kExitBreak = 130;  // as a shell reports an end by Ctrl-C
constexpr std::string_view kStoppedText = "Gestopt met Ctrl-C";

}  // namespace

WebConsole::WebConsole(Page& page, WebOptions options)
    : page_(page),
      options_(std::move(options)),
      video_(options_.rows, options_.columns),
      shown_(options_.rows, options_.columns),
      rasterizer_(options_.glyphs, options_.monochrome, PixelOrder::Abgr),
      clock_(*this),
      rowTexts_(static_cast<std::size_t>(options_.rows)),
      lastTurnMs_(page_.Milliseconds()) {}

void WebConsole::TakePageKeys() {
  PageKeyEvent event;
  while (!released_ && page_.TakeKeyEvent(event)) {
    const std::optional<KeyCode> key = TranslatePageKey(event.key, event.code, event.modifiers);
    if (!key) continue;
    if (*key == kKeyBreak && options_.breakEnds) Break();
    keys_.push_back(*key);
  }
}

void WebConsole::Redraw() {
  if (released_) return;
  const std::uint64_t frame = FrameAtMilliseconds(clock_.Milliseconds());
  const RowRange rows = rasterizer_.Update(shown_, frame);
  if (rows.Empty()) return;
  page_.ShowRows(rasterizer_.Pixels(), rasterizer_.Width(), (rows.first - 1) * kCellHeight,
                 rows.last * kCellHeight - 1);
  for (int row = rows.first; row <= rows.last; ++row) {
    std::string text = RowTextUtf8(shown_, row);
    std::string& kept = rowTexts_[static_cast<std::size_t>(row - 1)];
    if (text == kept) continue;
    kept = std::move(text);
    page_.SetRowText(row, kept);
  }
  page_.Shown(shown_, frame);
}

void WebConsole::GiveTurn(std::uint64_t ms) {
  page_.Yield(ms);
  lastTurnMs_ = page_.Milliseconds();
  TakePageKeys();
}

void WebConsole::GiveTurnWhenDue() {
  if (page_.Milliseconds() - lastTurnMs_ >= kTurnEveryMs) GiveTurn(0);
}

std::uint64_t WebConsole::UntilNextChange() {
  const std::uint64_t now = clock_.Milliseconds();
  const std::uint64_t next = rasterizer_.NextChangeFrame(FrameAtMilliseconds(now));
  if (next == UINT64_MAX) return kLongestWaitMs;
  const std::uint64_t at = MillisecondsAtFrame(next);
  return std::min(kLongestWaitMs, at > now ? at - now : 0);
}

KeyCode WebConsole::Take() {
  const KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

void WebConsole::Break() {
  keys_.clear();
  released_ = true;
  page_.Ended(kStoppedText);
  if (options_.onBreak) options_.onBreak();
  std::exit(kExitBreak);
}

void WebConsole::Present() {
  if (released_) return;
  shown_ = video_;
  Redraw();
  GiveTurnWhenDue();
}

bool WebConsole::KeyWaiting() {
  TakePageKeys();
  if (!keys_.empty()) return true;
  Present();
  TakePageKeys();
  return !keys_.empty();
}

std::optional<KeyCode> WebConsole::TakeKey() {
  TakePageKeys();
  GiveTurnWhenDue();
  if (keys_.empty()) return std::nullopt;
  return Take();
}

KeyCode WebConsole::WaitKey() {
  // Keys already typed are carried out before anything is shown.
  TakePageKeys();
  if (released_) return keys_.empty() ? kKeyEsc : Take();
  if (keys_.empty()) Present();
  while (keys_.empty()) {
    Redraw();
    GiveTurn(UntilNextChange());
  }
  return Take();
}

bool WebConsole::WaitInput(int otherFd, int timeoutMs) {
  Present();
  TakePageKeys();
  // A page reads only files that are there at once: nothing else to wait for.
  if (otherFd >= 0 || released_) return !keys_.empty();
  const std::uint64_t end = clock_.Milliseconds() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  while (keys_.empty()) {
    const std::uint64_t now = clock_.Milliseconds();
    if (timeoutMs >= 0 && now >= end) return false;
    std::uint64_t slice = UntilNextChange();
    if (timeoutMs >= 0) slice = std::min(slice, end - now);
    GiveTurn(slice);
    Redraw();
  }
  return true;
}

void WebConsole::DiscardKeys() {
  TakePageKeys();
  keys_.clear();
}

void WebConsole::Sleep(std::uint64_t ms) {
  if (released_) return;
  const std::uint64_t end = clock_.Milliseconds() + ms;
  do {
    const std::uint64_t now = clock_.Milliseconds();
    GiveTurn(std::min(end > now ? end - now : 0, UntilNextChange()));
    Redraw();
  } while (clock_.Milliseconds() < end);
}

void WebConsole::Release() {
  if (released_) return;
  released_ = true;
  page_.Ended({});
}

}  // namespace platform
