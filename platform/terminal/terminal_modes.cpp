// The terminal's size (waited for when it is not set yet, checked against
// its pixels after a request to grow) and the request to grow, the raw
// modes, and the place below a program's screen.
#include "platform/terminal/terminal_modes.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/system/fd_io.hpp"

namespace platform {

bool TerminalSize(int fd, int& rows, int& columns) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

bool ReadTerminalSize(int fd, TerminalSizeReading& size) {
  winsize got{};
  if (ioctl(fd, TIOCGWINSZ, &got) != 0) return false;
  size = {got.ws_row, got.ws_col, got.ws_xpixel, got.ws_ypixel};
  return true;
}

// The size comes as the terminal's window is mapped (qterminal -e), by the
// kernel's SIGWINCH; looking every few milliseconds sees it as soon.
bool AwaitTerminalSize(int fd, TerminalSizeReading& size) {
  constexpr int kStepMilliseconds = 10;
  for (int waited = 0;; waited += kStepMilliseconds) {
    if (!ReadTerminalSize(fd, size)) return false;
    if (size.Known()) return true;
    if (waited >= kSizeWaitMilliseconds) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMilliseconds));
  }
}

namespace {

// The cells of one dimension the picture shows: those it had, and as many
// more as its pixels gained, counted in the cell size it had (rounded, so a
// border in the pixels does not cost a cell).
int CellsShown(int cellsBefore, int pixelsBefore, int cellsNow, int pixelsNow) {
  if (pixelsBefore <= 0 || pixelsNow <= 0 || cellsBefore <= 0 || cellsNow <= cellsBefore) return cellsNow;
  const double cell = static_cast<double>(pixelsBefore) / cellsBefore;
  const int gained = static_cast<int>(std::lround((pixelsNow - pixelsBefore) / cell));
  return std::clamp(cellsBefore + gained, 0, cellsNow);
}

}  // namespace

TerminalSizeReading PictureSize(const TerminalSizeReading& before, const TerminalSizeReading& now) {
  TerminalSizeReading shown = now;
  shown.rows = CellsShown(before.rows, before.height, now.rows, now.height);
  shown.columns = CellsShown(before.columns, before.width, now.columns, now.width);
  return shown;
}

bool RequestGrowth(int fd, const TerminalCapabilities& caps, int rows, int columns, const TerminalSizeReading& before,
                   TerminalSizeReading& size) {
  const std::string request = GrowRequestBytes(caps, rows, columns, before.rows, before.columns);
  if (request.empty() || !WriteFully(fd, request.data(), request.size())) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(kGrowWaitMilliseconds));
  TerminalSizeReading now;
  size = ReadTerminalSize(fd, now) ? PictureSize(before, now) : before;
  return true;
}

// The request is xterm's window-size request (CSI 8 ; rows ; columns t);
// terminfo has no name for it. It goes only to a terminal that addresses its
// cursor with CSI, which by ECMA-48 skips a CSI sequence it does not know as
// a whole, and with bounded numbers; a terminal that ignores it stays as it is.
std::string GrowRequestBytes(const TerminalCapabilities& caps, int rows, int columns, int haveRows, int haveColumns) {
  if (haveRows >= rows && haveColumns >= columns) return {};
  if (!caps.cursorAddress.starts_with("\x1b[") || rows > 999 || columns > 999) return {};
  return "\x1b[8;" + std::to_string(std::max(rows, haveRows)) + ";" + std::to_string(std::max(columns, haveColumns)) + "t";
}

termios RawModes(termios modes, const TerminalOptions& options) {
  // Input left for the next program keeps the Enter it will read lines by:
  // the terminal turns CR into LF as it receives, not as it is read.
  const tcflag_t keptCr = options.leaveUnreadInput ? (modes.c_iflag & ICRNL) : 0;
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_iflag |= keptCr;
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  if (options.keysRaiseSignals) {
    // Only the interrupt key stops the program; quit and suspend are keys.
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  } else {
    modes.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  }
  // A line feed moves the cursor down and nothing else, as the presenter counts on.
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

int RowBelowContent(const VideoMemory& video, int displayRows, int displayColumns) {
  const int columns = std::min(video.Columns(), displayColumns);
  for (int row = std::min(video.Rows(), displayRows); row >= 1; --row) {
    for (int column = 1; column <= columns; ++column) {
      const Cell cell = video.At(row, column);
      const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 255;
      if (!blank || (cell.attr & 0x70) != 0) return row + 1;
    }
  }
  return 1;
}

std::string BelowContentBytes(const TerminalCapabilities& caps, const VideoMemory& video, int displayRows,
                              int displayColumns) {
  const int row = RowBelowContent(video, displayRows, displayColumns);
  if (row <= displayRows) return caps.MoveTo(row - 1, 0);
  const std::string start = caps.MoveTo(displayRows - 1, 0);
  if (displayRows < video.Rows()) {
    // Without ind, a line feed on the last row: the one way every terminal scrolls.
    return start + (caps.scrollForward.empty() ? std::string("\n") : caps.scrollForward);
  }
  // The rows above keep the picture; only the screen's last row gives way.
  if (!caps.clearToEndOfLine.empty()) return start + caps.clearToEndOfLine;
  // The last column stays: a blank written there could scroll a terminal with automatic margins.
  return start + std::string(static_cast<std::size_t>(std::max(displayColumns - 1, 0)), ' ') + start;
}

}  // namespace platform
