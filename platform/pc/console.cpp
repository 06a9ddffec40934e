// The console's policy (console.hpp), written once over the backend's
// calls: the key queue, the present points, the waits and the sleeps.
#include "platform/pc/console.hpp"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

// The sooner of two waits in milliseconds, -1 standing for no limit.
int Sooner(int a, int b) { return a < 0 ? b : b < 0 ? a : std::min(a, b); }

int MillisecondsLeft(std::uint64_t end, std::uint64_t now) {
  return end > now ? static_cast<int>(std::min<std::uint64_t>(end - now, INT_MAX)) : 0;
}

}  // namespace

Console::Console(int rows, int columns, bool monochrome, Showing showing)
    : video_(rows, columns), shown_(rows, columns), monochrome_(monochrome), showing_(showing) {}

void Console::Present() {
  if (released_) return;
  shown_ = video_;
  Show(shown_);
}

bool Console::KeyWaiting() {
  TakeInput();
  if (!keys_.empty() && showing_ == Showing::AfterTypedKeys) return true;
  Present();
  if (keys_.empty()) Wait(0, -1);
  return !keys_.empty();
}

std::optional<KeyCode> Console::TakeKey() {
  TakeInput();
  if (keys_.empty()) return std::nullopt;
  return Pop();
}

KeyCode Console::WaitKey() {
  TakeInput();
  if (keys_.empty() || showing_ == Showing::AtEveryWait) Present();
  while (keys_.empty() && !released_) Wait(-1, -1);
  return keys_.empty() ? kKeyEsc : Pop();
}

bool Console::WaitInput(int otherFd, int timeoutMs) {
  Present();
  const std::uint64_t end = Now() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  TakeInput();
  while (keys_.empty() && !released_) {
    const std::uint64_t now = Now();
    if (timeoutMs >= 0 && now >= end) return false;
    if (!Wait(timeoutMs < 0 ? -1 : MillisecondsLeft(end, now), otherFd)) break;
  }
  return !keys_.empty();
}

void Console::DiscardKeys() {
  TakeInput();
  DropInput();
  std::erase_if(keys_, [](KeyCode key) { return key != kKeyResize; });
}

void Console::Release() {
  if (lent_ > 0) {
    Present();
    return;
  }
  if (!released_) released_ = GiveBack();
}

void Console::Suspend() {
  if (lent_ == 0) SuspendDisplay();
}

void Console::Resume() {
  if (lent_ == 0) ResumeDisplay();
}

void Console::PassTime(std::uint64_t ms) {
  if (released_) {
    BaseClock().SleepMilliseconds(ms);
    return;
  }
  const std::uint64_t end = Now() + ms;
  do {
    Wait(MillisecondsLeft(end, Now()), -1);
  } while (!released_ && Now() < end);
}

bool Console::Fit(int rows, int columns) {
  const Size size = ShownSize();
  return size.rows >= rows && size.columns >= columns;
}

void Console::EndProgram(DisplayEnded ended) {
  ending_ = ended;
  if (!released_) released_ = GiveBack();
  throw ended;
}

bool Console::Wait(int ms, int otherFd) {
  if (released_) return true;
  const bool quiet = WaitForInput(Sooner(ms, NextSelfChangeMs()), otherFd);
  TakeInput();
  Refresh();
  return quiet;
}

KeyCode Console::Pop() {
  const KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace platform
