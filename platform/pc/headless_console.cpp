// The headless console: scripted keys on a virtual clock.
#include "platform/pc/headless_console.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

HeadlessConsole::HeadlessConsole(int rows, int columns, bool monochrome)
    : video_(rows, columns), monochrome_(monochrome), displayRows_(rows), displayColumns_(columns) {}

void HeadlessConsole::Present() {
  ++presents_;
  if (recording_) frames_.emplace_back(video_.AllCells().begin(), video_.AllCells().end());
}

bool HeadlessConsole::KeyDue() const {
  return !keys_.empty() && keys_.front().dueMs <= clock_.Now();
}

bool HeadlessConsole::KeyWaiting() {
  Present();
  if (!KeyDue()) clock_.Advance(1);  // a polling loop lets virtual time go on
  return KeyDue();
}

std::optional<KeyCode> HeadlessConsole::TakeKey() {
  if (!KeyDue()) return std::nullopt;
  KeyCode key = keys_.front().key;
  keys_.pop_front();
  return key;
}

KeyCode HeadlessConsole::WaitKey() {
  Present();
  if (keys_.empty() && onIdle) onIdle(*this);
  if (keys_.empty()) throw std::runtime_error("headless console: the program waits for a key and none is scripted");
  if (keys_.front().dueMs > clock_.Milliseconds()) clock_.Set(keys_.front().dueMs);
  KeyCode key = keys_.front().key;
  keys_.pop_front();
  return key;
}

bool HeadlessConsole::WaitInput(int, int timeoutMs) {
  Present();
  if (!KeyDue() && !keys_.empty() && timeoutMs != 0) {
    // Virtual time runs to the next scripted key, or by the timeout.
    const std::uint64_t due = keys_.front().dueMs;
    const std::uint64_t limit = timeoutMs < 0 ? due : clock_.Now() + static_cast<std::uint64_t>(timeoutMs);
    clock_.Set(std::min(due, limit));
  } else if (!KeyDue()) {
    clock_.Advance(timeoutMs > 0 ? static_cast<std::uint64_t>(timeoutMs) : 1);
  }
  return KeyDue();
}

void HeadlessConsole::DiscardKeys() {
  while (KeyDue()) keys_.pop_front();
}

bool HeadlessConsole::RequestSize(int rows, int columns) {
  if (resizable_) {
    displayRows_ = std::max(displayRows_, rows);
    displayColumns_ = std::max(displayColumns_, columns);
  }
  return displayRows_ >= rows && displayColumns_ >= columns;
}

void HeadlessConsole::PushKey(KeyCode key) { keys_.push_back({0, key}); }

void HeadlessConsole::PushKeys(std::initializer_list<KeyCode> keys) {
  for (KeyCode k : keys) PushKey(k);
}

void HeadlessConsole::PushText(std::string_view text) {
  for (char c : text) PushKey(static_cast<std::uint8_t>(c));
}

void HeadlessConsole::PushKeyAt(std::uint64_t ms, KeyCode key) { keys_.push_back({ms, key}); }

std::string HeadlessConsole::RowText(int row, int fromColumn, int toColumn) const {
  if (toColumn == 0) toColumn = video_.Columns();
  std::string text;
  for (int c = fromColumn; c <= toColumn; ++c) text.push_back(static_cast<char>(video_.At(row, c).ch));
  return text;
}

void HeadlessConsole::SetDisplaySize(int rows, int columns) {
  displayRows_ = rows;
  displayColumns_ = columns;
  resizable_ = false;
}

}  // namespace platform
