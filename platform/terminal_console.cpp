// The terminal console: raw modes on standard input, the presenter's frames
// written to standard output in one write each, keys read through a poll on
// standard input and a self-pipe that the signal handlers (resize, stop and
// continue) write to. The terminal guard gives the terminal back on exit and
// on terminating signals; Release does it on the normal way out.
#include "platform/terminal_console.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/fd_io.hpp"
#include "platform/key_decoder.hpp"
#include "platform/signals.hpp"
#include "platform/terminal_guard.hpp"
#include "platform/terminal_presenter.hpp"

namespace platform {

namespace {

// One console at a time: set at the very end of OpenTerminal, cleared by Release, so a failed
// opening leaves it false.
bool consoleOpen = false;

// On failure rows and columns keep their values, which OpenTerminal uses for its 24 by 80 default.
// A size of zero counts as failure, for some terminals report that when they do not know.
bool TerminalSize(int& rows, int& columns) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

// Without ICRNL a carriage return arrives as itself, without IXON Ctrl-S and Ctrl-Q are keys, and
// without ICANON bytes come before the line ends. ISIG stays as it was if keys may raise signals.
termios RawModes(termios modes, bool keysRaiseSignals) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  if (!keysRaiseSignals) modes.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  // A read returns as soon as one byte is there; waiting with a limit is left to poll in
  // ReadInput.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// A terminal that is gone takes nothing more; that is no error here.
void WriteOut(const std::string& bytes) { (void)WriteFully(STDOUT_FILENO, bytes.data(), bytes.size()); }

// Output runs from video_ through presenter_ to one write; input runs from ReadInput into
// decoder_, whose keys TakeKey and WaitKey hand out. Suspension can be undone by Resume, while
// release and hang-up are final.
class TerminalConsole final : public Console {
 public:
  // The video memory has its own size, which may differ from the display's rows and columns given
  // to the presenter.
  TerminalConsole(const TerminalOptions& options, TerminalCapabilities caps, bool monochrome, int rows, int columns,
                  int videoRows, const termios& saved, const termios& raw)
      : options_(options),
        video_(videoRows, options.columns),
        presenter_(caps, monochrome, rows, columns),
        decoder_(caps.keys),
        saved_(saved),
        raw_(raw) {}
  // Does nothing after an explicit Release, which returns early the second time.
  ~TerminalConsole() override { Release(); }

  VideoMemory& Video() override { return video_; }
  void Present() override;
  bool KeyWaiting() override;
  std::optional<KeyCode> TakeKey() override;
  KeyCode WaitKey() override;
  void Bell() override { WriteOut(presenter_.Capabilities().ringBell); }
  bool Monochrome() const override { return presenter_.Monochrome(); }
  Clock& Time() override { return clock_; }
  int DisplayRows() const override { return presenter_.DisplayRows(); }
  int DisplayColumns() const override { return presenter_.DisplayColumns(); }
  bool RequestSize(int rows, int columns) override;
  void Release() override;
  void Suspend() override;
  void Resume() override;

  // The bytes that give the screen back, for the cursor where it is now.
  std::string LeaveBytes() const;
  std::string EnterBytes() const;

 private:
  void TakeSignals();
  void ReadInput(int timeoutMs);

  TerminalOptions options_;
  VideoMemory video_;
  TerminalPresenter presenter_;
  KeyDecoder decoder_;
  MonotonicClock clock_;
  // The modes found at opening, put back by Release and Suspend; raw_ is what Resume sets again.
  termios saved_;
  termios raw_;
  bool released_ = false;
  bool suspended_ = false;
  // Set by ReadInput and not cleared again: from then on key requests give Esc once the decoded
  // keys are used up.
  bool hungUp_ = false;
};

std::string TerminalConsole::EnterBytes() const {
  return options_.mode == ScreenMode::Alternate ? presenter_.Capabilities().enterCaMode : std::string();
}

// The region is widened before the cursor is placed, because setting it moves the cursor on
// VT100-like terminals.
std::string TerminalConsole::LeaveBytes() const {
  const TerminalCapabilities& caps = presenter_.Capabilities();
  std::string out = caps.exitAttributeMode;
  out += caps.ScrollRegion(0, presenter_.DisplayRows() - 1);
  if (options_.mode == ScreenMode::Alternate) {
    out += caps.exitCaMode;
  } else {
    // The cursor may stand outside what the display shows: with 25 video rows on 24 display rows,
    // row 25 is clamped to 24 and sent as 23, counted from 0.
    const int row = std::clamp(video_.CursorRow(), 1, std::min(video_.Rows(), presenter_.DisplayRows()));
    const int column = std::clamp(video_.CursorColumn(), 1, std::min(video_.Columns(), presenter_.DisplayColumns()));
    out += caps.MoveTo(row - 1, column - 1);
  }
  out += caps.cursorNormal;
  return out;
}

// A resize repaints even if the new size cannot be read; the old one then stays. After a stop and
// continue, other programs may have written on the screen, so that repaints too.
void TerminalConsole::TakeSignals() {
  if (TakeResized()) {
    int rows = 0;
    int columns = 0;
    if (TerminalSize(rows, columns)) presenter_.SetDisplaySize(rows, columns);
    presenter_.Invalidate();
  }
  if (TakeContinued()) presenter_.Invalidate();
}

void TerminalConsole::Present() {
  if (released_ || suspended_) return;
  // Before the frame, so that it is made for the new size.
  TakeSignals();
  WriteOut(presenter_.Frame(video_));
  // On the normal screen these bytes hold the cursor's place, which can change with each frame, so
  // the guard needs a new copy.
  if (options_.mode == ScreenMode::Normal) UpdateLeaveBytes(LeaveBytes());
}

// timeoutMs is as for poll: 0 does not wait, -1 waits without limit. One read at most is made per
// call; what is left over is found by the next.
void TerminalConsole::ReadInput(int timeoutMs) {
  if (released_ || suspended_ || hungUp_) return;
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {WakeUpDescriptor(), POLLIN, 0}};
  if (poll(fds, 2, timeoutMs) <= 0) return;
  // Unless emptied, the pipe would make every later poll return at once.
  if (fds[1].revents & POLLIN) DrainWakeUps();
  // Hang-up and error are read as well, since the read is what tells that the terminal is gone.
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buffer[4096];
    const ssize_t n = ReadSome(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)), clock_.Milliseconds());
    } else if (n == 0 || errno != EAGAIN) {
      // The terminal hung up: end as by SIGHUP; if that is ignored, Esc from now on.
      hungUp_ = true;
      // hungUp_ is set first, so it already holds if the signal is ignored and raise returns.
      raise(SIGHUP);
    }
  }
}

// Presents first, so a program that only polls for keys still gets its screen drawn. A hang-up
// counts as a waiting key, leading the caller to TakeKey and its Esc.
bool TerminalConsole::KeyWaiting() {
  Present();
  ReadInput(0);
  decoder_.Tick(clock_.Milliseconds());
  return decoder_.HasKey() || hungUp_;
}

// Draws nothing, unlike KeyWaiting and WaitKey. Keys decoded before a hang-up still come out ahead
// of the Esc.
std::optional<KeyCode> TerminalConsole::TakeKey() {
  ReadInput(0);
  decoder_.Tick(clock_.Milliseconds());
  if (!decoder_.HasKey() && hungUp_) return kKeyEsc;
  return decoder_.Take();
}

// The decoder is asked before each wait, so a key already fed to it is returned without blocking.
KeyCode TerminalConsole::WaitKey() {
  Present();
  for (;;) {
    decoder_.Tick(clock_.Milliseconds());
    if (std::optional<KeyCode> key = decoder_.Take()) return *key;
    // ReadInput returns at once in these states, so the loop would spin without this way out.
    if (hungUp_ || released_) return kKeyEsc;
    int timeout = -1;
    if (decoder_.Pending()) {
      const std::uint64_t now = clock_.Milliseconds();
      // With the deadline at 1050 and now at 1000 the wait is 50 ms, after which Tick runs again.
      // A deadline already past gives 0; the unsigned difference would wrap.
      timeout = static_cast<int>(decoder_.DeadlineMs() > now ? decoder_.DeadlineMs() - now : 0);
    }
    ReadInput(timeout);
    // A signal ends the wait without a key; a resize is drawn here before waiting on.
    if (SignalPending()) Present();
  }
}

// Only ever asks for more: needing 25 by 80 with 24 by 100 present, it requests 25 by 100. The
// result goes by the size found afterwards, not by the request.
bool TerminalConsole::RequestSize(int rows, int columns) {
  TakeSignals();
  int haveRows = presenter_.DisplayRows();
  int haveColumns = presenter_.DisplayColumns();
  if (haveRows >= rows && haveColumns >= columns) return true;
  // xterm's window-size request; terminals that do not know it ignore it.
  WriteOut("\x1b[8;" + std::to_string(std::max(rows, haveRows)) + ";" + std::to_string(std::max(columns, haveColumns)) +
           "t");
  // The terminal resizes in its own time, so the size is read again after a short wait.
  clock_.SleepMilliseconds(100);
  if (TerminalSize(haveRows, haveColumns) &&
      (haveRows != presenter_.DisplayRows() || haveColumns != presenter_.DisplayColumns())) {
    presenter_.SetDisplaySize(haveRows, haveColumns);
  }
  return presenter_.DisplayRows() >= rows && presenter_.DisplayColumns() >= columns;
}

void TerminalConsole::Release() {
  if (released_) return;
  // On the normal screen what the program leaves is meant to stay: show it.
  if (options_.mode == ScreenMode::Normal) Present();
  // Only after Present, which does nothing once this is set.
  released_ = true;
  DisarmTerminalGuard();
  WriteOut(LeaveBytes());
  // TCSADRAIN lets the bytes just written go out before the modes change.
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  if (options_.keysRaiseSignals) RestoreStopDefault();
  consoleOpen = false;
}

// Like Release, but consoleOpen stays set: the console still owns the terminal, and Present and
// ReadInput do nothing until Resume.
void TerminalConsole::Suspend() {
  if (released_ || suspended_) return;
  if (options_.mode == ScreenMode::Normal) Present();
  suspended_ = true;
  DisarmTerminalGuard();
  WriteOut(LeaveBytes());
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
}

void TerminalConsole::Resume() {
  if (released_ || !suspended_) return;
  suspended_ = false;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_);
  ArmTerminalGuard(STDIN_FILENO, saved_, raw_, LeaveBytes(), EnterBytes());
  WriteOut(EnterBytes());
  // What the other program left on the terminal is unknown: repaint it all.
  int rows = 0;
  int columns = 0;
  if (TerminalSize(rows, columns)) presenter_.SetDisplaySize(rows, columns);
  // Nothing is drawn here; the next Present sends the full frame.
  presenter_.Invalidate();
}

}  // namespace

// The checks come before the terminal is touched, so each failure returns null with its modes and
// screen as they were.
std::unique_ptr<Console> OpenTerminal(const TerminalOptions& options, std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal";
    return nullptr;
  }
  if (consoleOpen) {
    error = "the terminal is already in use";
    return nullptr;
  }
  TerminalCapabilities caps;
  if (!LoadTerminalCapabilities(nullptr, caps, error)) return nullptr;
  int rows = 24;
  int columns = 80;
  // The result may be ignored: on failure 24 by 80 stands.
  TerminalSize(rows, columns);
  if (rows < options.minRows || columns < options.minColumns) {
    error = "the terminal has " + std::to_string(rows) + " rows and " + std::to_string(columns) +
            " columns; at least " + std::to_string(options.minRows) + " rows and " +
            std::to_string(options.minColumns) + " columns are needed";
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0 || !InstallConsoleSignals(options.keysRaiseSignals)) {
    error = "the terminal's modes cannot be read";
    return nullptr;
  }
  const char* noColor = std::getenv("NO_COLOR");
  // An empty NO_COLOR does not count. An unknown number of colours is negative and so means
  // monochrome.
  const bool monochrome = (noColor != nullptr && *noColor != '\0') || caps.colors < 8;
  const int videoRows = options.rows > 0 ? options.rows : rows;
  const termios raw = RawModes(saved, options.keysRaiseSignals);
  auto console = std::make_unique<TerminalConsole>(options, caps, monochrome, rows, columns, videoRows, saved, raw);

  // Armed before the modes change, so a terminating signal in between finds the guard ready.
  ArmTerminalGuard(STDIN_FILENO, saved, raw, console->LeaveBytes(), console->EnterBytes());
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
  WriteOut(console->EnterBytes());
  consoleOpen = true;
  return console;
}

}  // namespace platform
