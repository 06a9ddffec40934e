// The headless console: scripted keys on a virtual clock. Keys due are
// queued at each look; a wait lets virtual time run to the next scripted
// key, or by its timeout, and a mere look lets it go on by a millisecond.
#include "platform/pc/headless_console.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

HeadlessConsole::HeadlessConsole(int rows, int columns, bool monochrome)
    : Console(rows, columns, monochrome, Showing::AtEveryWait), displayRows_(rows), displayColumns_(columns) {}

void HeadlessConsole::Show(const VideoMemory& presented) {
  ++presents_;
  if (recording_) frames_.emplace_back(presented.AllCells().begin(), presented.AllCells().end());
}

void HeadlessConsole::TakeInput() {
  while (KeyDue()) {
    Keys().push_back(script_.front().key);
    script_.pop_front();
  }
}

bool HeadlessConsole::WaitForInput(int ms, int) {
  if (ms == 0) {
    if (!KeyDue()) clock_.Advance(1);  // a polling loop lets virtual time go on
    return true;
  }
  if (script_.empty() && ms < 0 && onIdle) onIdle(*this);
  if (script_.empty() && ms < 0) {
    throw std::runtime_error("headless console: the program waits for a key and none is scripted");
  }
  if (script_.empty()) {
    clock_.Advance(static_cast<std::uint64_t>(ms));
    return true;
  }
  const std::uint64_t due = script_.front().dueMs;
  const std::uint64_t limit = ms < 0 ? due : clock_.Now() + static_cast<std::uint64_t>(ms);
  clock_.Set(std::max(clock_.Now(), std::min(due, limit)));
  return true;
}

bool HeadlessConsole::Fit(int rows, int columns) {
  if (resizable_) {
    displayRows_ = std::max(displayRows_, rows);
    displayColumns_ = std::max(displayColumns_, columns);
  }
  return displayRows_ >= rows && displayColumns_ >= columns;
}

void HeadlessConsole::PushKey(KeyCode key) { script_.push_back({0, key}); }

void HeadlessConsole::PushKeys(std::initializer_list<KeyCode> keys) {
  for (KeyCode k : keys) PushKey(k);
}

void HeadlessConsole::PushText(std::string_view text) {
  // The cast keeps code page bytes above 127 from becoming negative key codes.
  for (char c : text) PushKey(static_cast<std::uint8_t>(c));
}

void HeadlessConsole::PushKeyAt(std::uint64_t ms, KeyCode key) { script_.push_back({ms, key}); }

std::string HeadlessConsole::RowText(int row, int fromColumn, int toColumn) const {
  const VideoMemory& video = Video();
  if (toColumn == 0) toColumn = video.Columns();
  std::string text;
  for (int c = fromColumn; c <= toColumn; ++c) text.push_back(static_cast<char>(video.At(row, c).ch));
  return text;
}

void HeadlessConsole::SetDisplaySize(int rows, int columns) {
  displayRows_ = rows;
  displayColumns_ = columns;
  // From here on RequestSize only reports whether the display is large enough.
  resizable_ = false;
}

}  // namespace platform
