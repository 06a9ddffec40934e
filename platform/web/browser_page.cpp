// The calls into the page's script. Memory is handed over as views of the
// module's heap, made at each call (the heap may have grown since); texts as
// UTF-8 with their length. The one wait, Yield, returns to the browser and
// is woken by a timer or by a key (ASYNCIFY).
#include "platform/web/browser_page.hpp"

#include <emscripten.h>

#include <array>
#include <vector>

namespace {

// areas: x, y, width and height of each, count of them; packed: their
// pixels, one area after the other, each row after row.
EM_JS(void, QelShowAreas, (const void* packed, int pixelCount, const int* areas, int count), {
  Module.qelPage.showAreas(new Uint8ClampedArray(HEAPU8.buffer, packed, pixelCount * 4),
                           new Int32Array(HEAPU8.buffer, areas, count * 4));
});

EM_JS(void, QelSetRowText, (int row, const char* text, int length), {
  Module.qelPage.setRowText(row, UTF8ToString(text, length));
});

// The lines as one text, parted by line feeds (no line holds one).
EM_JS(void, QelSay, (const char* text, int length), { Module.qelPage.say(UTF8ToString(text, length).split('\n')); });

EM_JS(int, QelWantsShown, (), { return Module.qelPage.shown ? 1 : 0; });

EM_JS(void, QelShown, (const void* cells, int count, int columns, int cursorRow, int cursorColumn, int cursorOn,
                      double frame, int brightBackgrounds), {
  Module.qelPage.shown(new Uint8Array(HEAPU8.buffer, cells, count * 2), columns,
                       { row: cursorRow, column: cursorColumn, visible: cursorOn !== 0 }, frame, brightBackgrounds !== 0);
});

// The modifiers of the oldest key, with its key and code written into the
// buffers; -1 when the page holds none.
EM_JS(int, QelTakeKey, (char* key, int keyRoom, char* code, int codeRoom), {
  const event = Module.qelPage.takeKey();
  if (!event) return -1;
  stringToUTF8(event.key, key, keyRoom);
  stringToUTF8(event.code, code, codeRoom);
  return event.modifiers;
});

EM_ASYNC_JS(void, QelYield, (double ms), { await Module.qelPage.yieldTurn(ms); });

EM_JS(double, QelSecondsSinceMidnight, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});

EM_JS(void, QelBell, (), { Module.qelPage.bell(); });

EM_JS(void, QelEnded, (const char* why, int length), { Module.qelPage.ended(UTF8ToString(why, length)); });

}  // namespace

namespace platform {

BrowserPage::BrowserPage() : wantsShown_(QelWantsShown() != 0) {}

// The canvas takes an area's pixels as a block of their own: handed the
// whole picture, it would copy all of it for every area.
void BrowserPage::ShowAreas(std::span<const std::uint32_t> pixels, int width, std::span<const PixelArea> areas) {
  static_assert(sizeof(PixelArea) == 4 * sizeof(int));
  if (areas.empty()) return;
  packed_.clear();
  for (const PixelArea& area : areas) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width + area.x;
      packed_.insert(packed_.end(), row, row + area.width);
    }
  }
  QelShowAreas(packed_.data(), static_cast<int>(packed_.size()), &areas.data()->x, static_cast<int>(areas.size()));
}

void BrowserPage::SetRowText(int row, std::string_view utf8) {
  QelSetRowText(row, utf8.data(), static_cast<int>(utf8.size()));
}

void BrowserPage::Say(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  QelSay(text.data(), static_cast<int>(text.size()));
}

void BrowserPage::Shown(const VideoMemory& video, std::uint64_t frame) {
  if (!wantsShown_) return;
  QelShown(video.AllCells().data(), static_cast<int>(video.AllCells().size()), video.Columns(), video.CursorRow(),
           video.CursorColumn(), video.CursorVisible() ? 1 : 0, static_cast<double>(frame),
           video.BrightBackgrounds() ? 1 : 0);
}

bool BrowserPage::TakeKeyEvent(PageKeyEvent& event) {
  // A key's name or code is a few letters (the page sends no longer ones).
  std::array<char, 64> key{};
  std::array<char, 64> code{};
  const int modifiers = QelTakeKey(key.data(), static_cast<int>(key.size()), code.data(), static_cast<int>(code.size()));
  if (modifiers < 0) return false;
  event.key = key.data();
  event.code = code.data();
  event.modifiers = modifiers;
  return true;
}

void BrowserPage::Yield(std::uint64_t ms) { QelYield(static_cast<double>(ms)); }

std::uint64_t BrowserPage::Milliseconds() { return static_cast<std::uint64_t>(emscripten_get_now()); }

double BrowserPage::SecondsSinceMidnight() { return QelSecondsSinceMidnight(); }

void BrowserPage::Bell() { QelBell(); }

void BrowserPage::Ended(std::string_view why) { QelEnded(why.data(), static_cast<int>(why.size())); }

}  // namespace platform
