// The web console. Keys are taken from the page whenever the program looks
// at the keyboard, presents or waits; a wait gives the browser its turn
// until a key wakes it or the picture changes by itself.
#include "platform/web/web_console.hpp"

#include <algorithm>

#include "platform/pc/screen_reading.hpp"
#include "platform/pixels/screen_text.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "platform/web/page_keys.hpp"

namespace platform {

namespace {

// A program that computes gives the browser a turn this often, so the page
// shows its presents and hears Esc meanwhile.
constexpr std::uint64_t kTurnEveryMs = 40;
// The longest turn without a look at the picture (a key ends any turn sooner).
constexpr int kLongestTurnMs = 1000;
constexpr std::string_view kStoppedText = "Gestopt met Ctrl-C";

}  // namespace

WebConsole::WebConsole(Page& page, const WebOptions& options)
    : PixelConsole(options.rows, options.columns, options.monochrome, options.glyphs, PixelOrder::Abgr,
                   options.breakEnds),
      page_(page),
      clock_(page),
      rowTexts_(static_cast<std::size_t>(options.rows)),
      reading_(options.rows, options.columns),
      lastTurnMs_(page_.Milliseconds()) {}

void WebConsole::Show(const VideoMemory& presented) {
  PixelConsole::Show(presented);
  reading_.Presented(presented, page_.Milliseconds());
  SayWhenStill();
  GiveTurnWhenDue();
}

void WebConsole::SayWhenStill() {
  if (reading_.MillisecondsToSay(page_.Milliseconds()) != 0) return;
  const VideoMemory& said = reading_.Said();
  const VideoMemory& now = reading_.Latest();
  std::vector<std::string> lines;
  for (const std::string& line : NewTextLines(said, now)) lines.push_back(GlyphsUtf8(CollapseBlanks(line)));
  const std::string message = MessageText(now);
  const std::string before = MessageText(said);
  if (!message.empty() && message != before && !OnlyTypedInto(before, message)) {
    lines.push_back(GlyphsUtf8(CollapseBlanks(message)));
  }
  reading_.MarkSaid();
  if (!lines.empty()) page_.Say(lines);
}

void WebConsole::TakeInput() {
  TakePageKeys();
  GiveTurnWhenDue();
  SayWhenStill();
}

bool WebConsole::WaitForInput(int ms, int otherFd) {
  if (otherFd >= 0) return false;
  const int toSay = reading_.MillisecondsToSay(page_.Milliseconds());
  if (toSay >= 0 && (ms < 0 || toSay < ms)) ms = toSay;
  if (ms == 0) {
    GiveTurnWhenDue();
  } else {
    GiveTurn(static_cast<std::uint64_t>(ms < 0 ? kLongestTurnMs : std::min(ms, kLongestTurnMs)));
  }
  return true;
}

bool WebConsole::GiveBack() {
  const bool stopped = Ending() && Ending()->why == DisplayEnded::Why::Break;
  page_.Ended(stopped ? kStoppedText : std::string_view());
  return true;
}

void WebConsole::Put(const Rasterizer& picture, std::span<const CellArea> changed, std::uint64_t frame) {
  if (changed.empty()) return;
  areas_.clear();
  for (const CellArea& area : changed) areas_.push_back(PixelsOf(area));
  page_.ShowAreas(picture.Pixels(), picture.Width(), areas_);
  const VideoMemory& shown = Presented();
  for (const CellArea& area : changed) {
    for (int row = area.top; row <= area.bottom; ++row) {
      std::string text = RowTextUtf8(shown, row);
      std::string& kept = rowTexts_[static_cast<std::size_t>(row - 1)];
      if (text == kept) continue;
      kept = std::move(text);
      page_.SetRowText(row, kept);
    }
  }
  page_.Shown(shown, frame);
}

void WebConsole::TakePageKeys() {
  PageKeyEvent event;
  while (!Released() && page_.TakeKeyEvent(event)) {
    if (const std::optional<KeyCode> key = TranslatePageKey(event.key, event.code, event.modifiers)) Typed(*key);
  }
}

void WebConsole::GiveTurn(std::uint64_t ms) {
  page_.Yield(ms);
  lastTurnMs_ = page_.Milliseconds();
  TakePageKeys();
}

void WebConsole::GiveTurnWhenDue() {
  if (page_.Milliseconds() - lastTurnMs_ >= kTurnEveryMs) GiveTurn(0);
}

}  // namespace platform
