// The plain console: the terminal's raw modes on the input (output as the
// user had it, so a line feed ends a line), keys read as the terminal
// console reads them (terminal_input.hpp), and the plain lines written
// whenever the screen has stood still, in one write each. A stop asked for
// by job control gives the terminal back and takes it again.
#include "platform/terminal/plain_console.hpp"

#include <unistd.h>

#include "platform/pc/no_color.hpp"
#include "platform/pc/reading_pace.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/signals.hpp"
#include "platform/terminal/plain_lines.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_guard.hpp"
#include "platform/terminal/terminal_input.hpp"
#include "platform/terminal/terminal_modes.hpp"

namespace platform {

namespace {

constexpr int kScreenRows = 25;

class PlainConsole final : public Console {
 public:
  PlainConsole(int inputFd, int outputFd, const TerminalOptions& options, std::vector<KeyString> keys,
               const Charset& charset, const termios& saved, const termios& raw)
      : Console(options.rows > 0 ? options.rows : kScreenRows, options.columns, NoColorAsked()),
        inputFd_(inputFd),
        outputFd_(outputFd),
        input_(inputFd, std::move(keys), charset, options.leaveUnreadInput),
        lines_(charset),
        pace_(Video().Rows(), Video().Columns()),
        saved_(saved),
        raw_(raw) {}
  ~PlainConsole() override { Release(); }

 private:
  // Console
  Clock& BaseClock() override { return clock_; }
  void Show(const VideoMemory& presented) override;
  void TakeInput() override;
  bool WaitForInput(int ms, int otherFd) override;
  void DropInput() override;
  void Ring() override { WriteOut("\a"); }
  bool GiveBack() override;
  void SuspendDisplay() override;
  void ResumeDisplay() override;

  // Writes what came new once the screen has stood still (at once when now).
  void WriteWhenStill(bool now = false);
  void WriteOut(const std::string& bytes) const { (void)WriteFully(outputFd_, bytes.data(), bytes.size()); }
  // Reads what input there is within timeoutMs (-1: no limit), or until
  // otherFd is readable; false when otherFd became readable.
  bool ReadInput(int timeoutMs, int otherFd = -1);
  void TakeSignals();

  int inputFd_;
  int outputFd_;
  TerminalInput input_;
  PlainLines lines_;
  ReadingPace pace_;
  MonotonicClock clock_;
  termios saved_;
  termios raw_;
  std::optional<KeyCode> lastKey_;  // the last key typed since the lines were written
  bool givenBack_ = false;
  bool suspended_ = false;
};

void PlainConsole::Show(const VideoMemory& presented) {
  if (givenBack_ || suspended_) return;
  pace_.Presented(presented, clock_.Milliseconds());
  WriteWhenStill();
}

void PlainConsole::WriteWhenStill(bool now) {
  const int due = pace_.MillisecondsToSay(clock_.Milliseconds());
  if (due < 0 || (due > 0 && !now)) return;
  WriteOut(lines_.Next(pace_.Said(), pace_.Latest(), lastKey_));
  lastKey_.reset();
  pace_.MarkSaid();
}

void PlainConsole::TakeInput() {
  ReadInput(0);
  TakeSignals();
  const std::size_t queued = Keys().size();
  input_.Queue(Keys(), false, clock_);
  if (Keys().size() > queued) lastKey_ = Keys().back();
  if (!givenBack_ && !suspended_) WriteWhenStill();
}

bool PlainConsole::WaitForInput(int ms, int otherFd) {
  const int toWrite = pace_.MillisecondsToSay(clock_.Milliseconds());
  if (toWrite >= 0 && (ms < 0 || toWrite < ms)) ms = toWrite;
  return ReadInput(input_.PollTimeout(ms, clock_), otherFd);
}

bool PlainConsole::ReadInput(int timeoutMs, int otherFd) {
  if (givenBack_ || suspended_) return true;
  return input_.Read(timeoutMs, otherFd, !Keys().empty(), clock_);
}

// Lines need no repaint and keep no size: only a stop is acted on.
void PlainConsole::TakeSignals() {
  (void)TakeResized();
  (void)TakeContinued();
  if (!TakeStopRequest() || givenBack_ || suspended_) return;
  SuspendDisplay();
  StopForJobControl();
  ResumeDisplay();
  (void)TakeContinued();
}

void PlainConsole::DropInput() {
  if (givenBack_ || suspended_) return;
  input_.Drop();
}

bool PlainConsole::GiveBack() {
  if (!suspended_) {
    WriteWhenStill(true);
    WriteOut(lines_.Close());
    DisarmTerminalGuard();
    tcsetattr(inputFd_, TCSADRAIN, &saved_);
  }
  givenBack_ = true;
  MarkStops(false);
  return true;
}

void PlainConsole::SuspendDisplay() {
  if (givenBack_ || suspended_) return;
  WriteWhenStill(true);
  WriteOut(lines_.Close());
  suspended_ = true;
  DisarmTerminalGuard();
  tcsetattr(inputFd_, TCSADRAIN, &saved_);
  MarkStops(false);
  if (TakeStopRequest()) StopForJobControl();
}

void PlainConsole::ResumeDisplay() {
  if (givenBack_ || !suspended_) return;
  suspended_ = false;
  MarkStops(true);
  tcsetattr(inputFd_, TCSADRAIN, &raw_);
  ArmTerminalGuard(inputFd_, saved_, "");
  // Another program wrote meanwhile: the screen is written whole again.
  lines_.Forget();
  pace_.Forget();
}

}  // namespace

std::unique_ptr<Console> OpenPlainTerminalOn(int inputFd, int outputFd, const TerminalOptions& options,
                                             std::string& error) {
  termios saved{};
  if (!isatty(inputFd) || tcgetattr(inputFd, &saved) != 0) {
    error = "de toetsen moeten van een terminal komen";
    return nullptr;
  }
  if (!InstallConsoleSignals(LeaveTerminalNow)) {
    error = "de instellingen van de terminal zijn niet te lezen";
    return nullptr;
  }
  // The terminal's own key strings where its entry is known; the common forms are decoded without.
  TerminalCapabilities caps;
  std::string unknown;
  (void)LoadTerminalCapabilities(nullptr, caps, unknown);
  termios raw = RawModes(saved, options);
  raw.c_oflag = saved.c_oflag;
  auto console =
      std::make_unique<PlainConsole>(inputFd, outputFd, options, caps.keys, Charset::OfLocale(), saved, raw);
  ArmTerminalGuard(inputFd, saved, "");
  tcsetattr(inputFd, TCSADRAIN, &raw);
  return console;
}

std::unique_ptr<Console> OpenPlainTerminal(const TerminalOptions& options, std::string& error) {
  const int keyboard = KeyboardDescriptor();
  if (keyboard < 0) {
    error = "de toetsen moeten van een terminal komen";
    return nullptr;
  }
  return OpenPlainTerminalOn(keyboard, STDOUT_FILENO, options, error);
}

}  // namespace platform
