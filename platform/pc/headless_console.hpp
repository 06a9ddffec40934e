// A console without a terminal, for tests: a scripted key queue (keys may be
// due at a virtual time), a virtual clock, access to the cells, and a count of
// presents and bells. It shows at every wait, keys queued or not, so a test
// sees what stood while each command waited. Waiting for a key when none is
// scripted first calls the idle hook (a test may push keys there); if the
// queue is still empty it throws, so a test never hangs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/console.hpp"

namespace platform {

class HeadlessConsole final : public Console {
 public:
  explicit HeadlessConsole(int rows = 25, int columns = 80, bool monochrome = false);

  // Script
  void PushKey(KeyCode key);
  void PushKeys(std::initializer_list<KeyCode> keys);
  // Each byte of text as a character key.
  void PushText(std::string_view text);
  // A key that becomes available once the virtual clock reaches ms.
  void PushKeyAt(std::uint64_t ms, KeyCode key);
  size_t KeysLeft() const { return Keys().size() + script_.size(); }
  // Called when the program waits for a key and none is queued or due.
  std::function<void(HeadlessConsole&)> onIdle;

  // Inspection
  VirtualClock& VirtualTime() { return clock_; }
  int PresentCount() const { return presents_; }
  int BellCount() const { return bells_; }
  // What the program named as shown, in order (Console::NameShown).
  const std::vector<std::string>& NamesShown() const { return names_; }
  bool Released() const { return released_; }
  bool Suspended() const { return suspended_; }
  // The characters of a row (or part of it) as code-page-437 bytes.
  std::string RowText(int row, int fromColumn = 1, int toColumn = 0) const;
  uint8_t AttrAt(int row, int column) const { return Video().At(row, column).attr; }
  // When recording, every present keeps a copy of all cells.
  void RecordFrames(bool on) { recording_ = on; }
  const std::vector<std::vector<Cell>>& Frames() const { return frames_; }
  // Pretends the display is of another size (a smaller terminal).
  void SetDisplaySize(int rows, int columns);

 private:
  struct ScriptedKey {
    std::uint64_t dueMs;
    KeyCode key;
  };
  bool KeyDue() const { return !script_.empty() && script_.front().dueMs <= clock_.Now(); }

  // Console
  Clock& BaseClock() override { return clock_; }
  void Show(const VideoMemory& presented) override;
  void TakeInput() override;
  bool WaitForInput(int ms, int otherFd) override;
  // Virtual time moves on by ms (at least one).
  void PassTime(std::uint64_t ms) override { clock_.SleepMilliseconds(ms); }
  void Ring() override { ++bells_; }
  void ShowName(std::string_view name) override { names_.emplace_back(name); }
  Size ShownSize() const override { return {displayRows_, displayColumns_}; }
  bool Fit(int rows, int columns) override;
  // The console goes on: the next program of a test may use it.
  bool GiveBack() override {
    released_ = true;
    return false;
  }
  void SuspendDisplay() override { suspended_ = true; }
  void ResumeDisplay() override { suspended_ = false; }

  VirtualClock clock_;
  std::deque<ScriptedKey> script_;
  int presents_ = 0;
  int bells_ = 0;
  std::vector<std::string> names_;
  bool released_ = false;
  bool suspended_ = false;
  bool recording_ = false;
  std::vector<std::vector<Cell>> frames_;
  int displayRows_;
  int displayColumns_;
  bool resizable_ = true;
};

}  // namespace platform
