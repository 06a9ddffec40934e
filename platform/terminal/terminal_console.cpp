// The terminal console: raw modes on the input terminal, the presenter's
// frames written to the output in one write each, keys read through a poll
// on the input and the signal module's wake-up pipe (resize, stop, continue).
// The terminal guard gives the terminal back on exit and on terminating
// signals; Release does it on the normal way out. The descriptors are passed
// in, so the console's own logic runs in a test on a pseudo-terminal.
//
// Signals only mark; the console acts on the marks between frames: a stop
// asked for (SIGTSTP) gives the terminal back, stops, and takes it again when
// continued; any continue (also after a SIGSTOP) sets the modes again and
// repaints everything. What the core's policy needs of a terminal: a resize
// is queued as a key before all others, a hang-up as Esc from then on, and
// the keys thrown away are also those in the terminal's own input queue.
#include "platform/terminal/terminal_console.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "platform/pc/no_color.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/signals.hpp"
#include "platform/terminal/terminal_input.hpp"
#include "platform/terminal/terminal_guard.hpp"
#include "platform/terminal/terminal_modes.hpp"
#include "platform/terminal/terminal_pen.hpp"
#include "platform/terminal/terminal_presenter.hpp"
#include "platform/text/charset.hpp"

namespace platform {

namespace {

bool consoleOpen = false;

class TerminalConsole final : public Console {
 public:
  TerminalConsole(int inputFd, int outputFd, const TerminalOptions& options, TerminalCapabilities caps,
                  const Charset& charset, bool monochrome, int rows, int columns, int videoRows, const termios& saved,
                  const termios& raw)
      : Console(videoRows, options.columns, monochrome),
        inputFd_(inputFd),
        outputFd_(outputFd),
        options_(options),
        presenter_(caps, monochrome, rows, columns, charset),
        input_(inputFd, caps.keys, charset, options.leaveUnreadInput),
        saved_(saved),
        raw_(raw) {
    presenter_.Follow(Video());
  }
  ~TerminalConsole() override { Release(); }

  // The bytes that give the screen back at the end: as options_.normalEnd
  // says, or with the cursor where it is now when keepCursor.
  std::string LeaveBytes(bool keepCursor = false) const;
  // The bytes that take the screen: the terminal's modes saved first
  // (saveModes), then switched on.
  std::string EnterBytes(bool saveModes = true) const;
  // A terminal that is gone takes nothing more; that is no error here.
  void WriteOut(const std::string& bytes) const { (void)WriteFully(outputFd_, bytes.data(), bytes.size()); }

 private:
  // Console
  Clock& BaseClock() override { return clock_; }
  void Show(const VideoMemory& presented) override;
  void TakeInput() override;
  bool WaitForInput(int ms, int otherFd) override { return ReadInput(input_.PollTimeout(ms, clock_), otherFd); }
  // A signal's repaint waits for the keys queued: the program presents after them.
  void Refresh() override;
  // The terminal keeps its picture, and typed keys wait in its own queue.
  void PassTime(std::uint64_t ms) override { clock_.SleepMilliseconds(ms); }
  void DropInput() override;
  void Ring() override { WriteOut(presenter_.Capabilities().ringBell); }
  Size ShownSize() const override { return {presenter_.DisplayRows(), presenter_.DisplayColumns()}; }
  bool Fit(int rows, int columns) override;
  bool GiveBack() override;
  void SuspendDisplay() override;
  void ResumeDisplay() override;

  void TakeSignals();
  // A stop asked for by job control: the terminal given back, stopped, taken again.
  void StopAndContinue();
  // After a continue: the program's modes and screen again, all repainted.
  void TakeTerminalAgain();
  // The display's size as the terminal has it now.
  void RefreshSize();
  // Reads what input there is within timeoutMs (-1: no limit), or until
  // otherFd is readable; false when otherFd became readable.
  bool ReadInput(int timeoutMs, int otherFd = -1);

  int inputFd_;
  int outputFd_;
  TerminalOptions options_;
  TerminalPresenter presenter_;
  TerminalInput input_;
  MonotonicClock clock_;
  termios saved_;
  termios raw_;
  bool givenBack_ = false;
  bool suspended_ = false;
  bool resizePending_ = false;
  bool repaintDue_ = false;  // a signal made the screen unknown since the last present
  // The size before the program asked the terminal to grow: the picture's
  // size is measured from it (a terminal may claim to have grown and not have).
  std::optional<TerminalSizeReading> grownFrom_;
};

// Alt as Esc where the terminal has that mode; the alternate screen with the
// wheel's arrows where the terminal has them; on a terminal without one the
// cursor's place is saved, to be put back at the end as the alternate
// screen would have done.
std::string TerminalConsole::EnterBytes(bool saveModes) const {
  const TerminalCapabilities& caps = presenter_.Capabilities();
  const std::string meta = (saveModes ? caps.metaEscapeSave : std::string()) + caps.metaEscapeOn;
  if (options_.mode != ScreenMode::Alternate) return meta;
  if (caps.enterCaMode.empty()) return meta + (saveModes ? caps.saveCursor : std::string());
  return meta + caps.enterCaMode + (saveModes ? caps.alternateScrollSave : std::string()) + caps.alternateScrollOn;
}

std::string TerminalConsole::LeaveBytes(bool keepCursor) const {
  const TerminalCapabilities& caps = presenter_.Capabilities();
  std::string out = presenter_.ResetBytes() + caps.metaEscapeOff;
  const NormalScreenEnd end = keepCursor ? NormalScreenEnd::CursorInPlace : options_.normalEnd;
  if (options_.mode == ScreenMode::Alternate) {
    out += caps.alternateScrollOff + caps.exitCaMode;
    if (caps.enterCaMode.empty()) out += caps.restoreCursor;
  } else if (end == NormalScreenEnd::BelowContent) {
    out += BelowContentBytes(caps, Video(), presenter_.DisplayRows(), presenter_.DisplayColumns());
  } else if (end == NormalScreenEnd::Blank) {
    out += caps.clearScreen.empty() ? caps.MoveTo(0, 0) : caps.clearScreen;
  } else {
    const VideoMemory& video = Video();
    const int row = std::clamp(video.CursorRow(), 1, std::min(video.Rows(), presenter_.DisplayRows()));
    const int column = std::clamp(video.CursorColumn(), 1, std::min(video.Columns(), presenter_.DisplayColumns()));
    out += caps.MoveTo(row - 1, column - 1);
  }
  out += caps.cursorNormal;
  return out;
}

void TerminalConsole::TakeSignals() {
  if (TakeStopRequest()) StopAndContinue();
  if (TakeContinued()) TakeTerminalAgain();
  if (TakeResized()) {
    RefreshSize();
    presenter_.Invalidate();
    repaintDue_ = true;
  }
}

void TerminalConsole::RefreshSize() {
  TerminalSizeReading size;
  if (!ReadTerminalSize(outputFd_, size) || !size.Known()) return;
  if (grownFrom_) size = PictureSize(*grownFrom_, size);
  if (size.rows != presenter_.DisplayRows() || size.columns != presenter_.DisplayColumns()) {
    presenter_.SetDisplaySize(size.rows, size.columns);
    if (options_.followResize) resizePending_ = true;
    // What a terminating signal writes resets the scrolling region of this size.
    if (!givenBack_ && !suspended_) UpdateLeaveBytes(LeaveBytes());
  }
}

void TerminalConsole::StopAndContinue() {
  if (givenBack_ || suspended_) return;
  SuspendDisplay();
  StopForJobControl();
  ResumeDisplay();
  (void)TakeContinued();  // the continue that ended this stop is dealt with
  repaintDue_ = true;
}

void TerminalConsole::TakeTerminalAgain() {
  if (givenBack_ || suspended_) return;
  // A stop from outside (SIGSTOP) gave the shell a terminal in the program's
  // modes, which it may have changed. What was saved at the start is still
  // the user's: the modes are switched on again, not saved again.
  tcsetattr(inputFd_, TCSADRAIN, &raw_);
  WriteOut(EnterBytes(false));
  RefreshSize();
  presenter_.Invalidate();
  repaintDue_ = true;
}

void TerminalConsole::Show(const VideoMemory& presented) {
  if (givenBack_ || suspended_) return;
  TakeSignals();
  repaintDue_ = false;
  WriteOut(presenter_.Frame(presented));
  if (options_.mode == ScreenMode::Normal) UpdateLeaveBytes(LeaveBytes());
}

void TerminalConsole::Refresh() {
  TakeSignals();
  if (repaintDue_ && Keys().empty()) Show(Presented());
}

bool TerminalConsole::ReadInput(int timeoutMs, int otherFd) {
  if (givenBack_ || suspended_) return true;
  return input_.Read(timeoutMs, otherFd, !Keys().empty(), clock_);
}

void TerminalConsole::TakeInput() {
  ReadInput(0);
  TakeSignals();
  input_.Queue(Keys(), resizePending_, clock_);
  resizePending_ = false;
}

void TerminalConsole::DropInput() {
  if (givenBack_ || suspended_) return;
  input_.Drop();
}

bool TerminalConsole::Fit(int rows, int columns) {
  TakeSignals();
  const int haveRows = presenter_.DisplayRows();
  const int haveColumns = presenter_.DisplayColumns();
  if (haveRows >= rows && haveColumns >= columns) return true;
  // From the first request on, the size is what the picture shows, measured from before it.
  if (!grownFrom_) {
    grownFrom_ = TerminalSizeReading{haveRows, haveColumns, 0, 0};
    (void)ReadTerminalSize(outputFd_, *grownFrom_);
  }
  TerminalSizeReading size;
  if (!RequestGrowth(outputFd_, presenter_.Capabilities(), rows, columns, *grownFrom_, size)) return false;
  if (size.Known() && (size.rows != haveRows || size.columns != haveColumns)) {
    presenter_.SetDisplaySize(size.rows, size.columns);
  }
  return presenter_.DisplayRows() >= rows && presenter_.DisplayColumns() >= columns;
}

bool TerminalConsole::GiveBack() {
  // On the normal screen what the program leaves is meant to stay: show it.
  // So it does on a terminal without an alternate screen (vt100, ansi,
  // linux), where the program's last picture (the screen it gave back) would
  // otherwise stay half drawn.
  const bool screenStays = options_.mode == ScreenMode::Normal || presenter_.Capabilities().exitCaMode.empty();
  if (screenStays && !suspended_) Present();
  givenBack_ = true;
  if (!suspended_) {
    DisarmTerminalGuard();
    WriteOut(LeaveBytes());
    tcsetattr(inputFd_, TCSADRAIN, &saved_);
  }
  MarkStops(false);
  consoleOpen = false;
  return true;
}

void TerminalConsole::SuspendDisplay() {
  if (givenBack_ || suspended_) return;
  if (options_.mode == ScreenMode::Normal) Present();
  suspended_ = true;
  DisarmTerminalGuard();
  WriteOut(LeaveBytes(true));
  tcsetattr(inputFd_, TCSADRAIN, &saved_);
  // The terminal is given back: a stop now stops this program at once, with
  // whatever runs on it; one asked for just before is carried out here.
  MarkStops(false);
  if (TakeStopRequest()) StopForJobControl();
}

void TerminalConsole::ResumeDisplay() {
  if (givenBack_ || !suspended_) return;
  suspended_ = false;
  MarkStops(true);
  tcsetattr(inputFd_, TCSADRAIN, &raw_);
  ArmTerminalGuard(inputFd_, saved_, LeaveBytes());
  WriteOut(EnterBytes());
  // What the other program left on the terminal is unknown: repaint it all.
  RefreshSize();
  presenter_.Invalidate();
}

}  // namespace

std::unique_ptr<Console> OpenTerminalOn(int inputFd, int outputFd, const TerminalOptions& options, std::string& error) {
  if (!isatty(inputFd) || !isatty(outputFd)) {
    error = "standaardinvoer en -uitvoer moeten een terminal zijn";
    return nullptr;
  }
  if (consoleOpen) {
    error = "de terminal is al in gebruik";
    return nullptr;
  }
  TerminalCapabilities caps;
  if (!LoadTerminalCapabilities(nullptr, caps, error)) return nullptr;
  // A size not set yet is waited for; still unknown, it is no size at all.
  TerminalSizeReading size;
  const bool sized = AwaitTerminalSize(outputFd, size);
  const int rows = sized ? size.rows : 0;
  const int columns = sized ? size.columns : 0;
  if (!sized && (options.minRows > 0 || options.minColumns > 0)) {
    error = "de grootte van de terminal is onbekend (stty rows 25 cols 80 geeft haar een)";
    return nullptr;
  }
  if (rows < options.minRows || columns < options.minColumns) {
    error = "de terminal heeft " + std::to_string(rows) + " regels en " + std::to_string(columns) +
            " kolommen; minstens " + std::to_string(options.minRows) + " regels en " +
            std::to_string(options.minColumns) + " kolommen zijn nodig";
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(inputFd, &saved) != 0 || !InstallConsoleSignals(LeaveTerminalNow)) {
    error = "de instellingen van de terminal zijn niet te lezen";
    return nullptr;
  }
  const bool monochrome = NoColorAsked() || caps.colors < 8;
  caps.vgaColours = !monochrome && VgaColoursWanted(caps);
  const int videoRows = options.rows > 0 ? options.rows : rows;
  const termios raw = RawModes(saved, options);
  auto console = std::make_unique<TerminalConsole>(inputFd, outputFd, options, caps, Charset::OfLocale(), monochrome,
                                                   rows, columns, videoRows, saved, raw);
  ArmTerminalGuard(inputFd, saved, console->LeaveBytes());
  tcsetattr(inputFd, TCSADRAIN, &raw);
  console->WriteOut(console->EnterBytes());
  consoleOpen = true;
  return console;
}

std::unique_ptr<Console> OpenTerminal(const TerminalOptions& options, std::string& error) {
  const int keyboard = KeyboardDescriptor();
  if (keyboard < 0) {
    error = "standaardinvoer en -uitvoer moeten een terminal zijn";
    return nullptr;
  }
  return OpenTerminalOn(keyboard, STDOUT_FILENO, options, error);
}

}  // namespace platform
