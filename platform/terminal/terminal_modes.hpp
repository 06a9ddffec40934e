// What the terminal console sets and reads on the terminal itself: its size,
// the raw modes a program runs in, and where the cursor is left below what a
// program on the normal screen leaves standing.
#pragma once

#include <termios.h>

#include <string>

#include "platform/pc/video_memory.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace platform {

// The size of the terminal on fd; false when it cannot be told.
bool TerminalSize(int fd, int& rows, int& columns);

// The terminal's size as it tells it: its cells, and its picture's pixels
// where it tells them (0 where it does not).
struct TerminalSizeReading {
  int rows = 0, columns = 0, width = 0, height = 0;
  bool Known() const { return rows > 0 && columns > 0; }
  bool operator==(const TerminalSizeReading&) const = default;
};
// The size of the terminal on fd; false when fd is no terminal. A terminal
// whose size is not set yet (a pseudo-terminal just opened) reads 0 x 0.
bool ReadTerminalSize(int fd, TerminalSizeReading& size);
// The same, waiting up to kSizeWaitMilliseconds for a size that is not set
// yet; false when fd is no terminal or its size is still unknown then.
bool AwaitTerminalSize(int fd, TerminalSizeReading& size);
constexpr int kSizeWaitMilliseconds = 1000;

// The bytes that ask a terminal of haveRows x haveColumns to grow to at
// least rows x columns; empty when it is that large already or would not
// take the request. A terminal that honours it has resized within
// kGrowWaitMilliseconds.
std::string GrowRequestBytes(const TerminalCapabilities& caps, int rows, int columns, int haveRows, int haveColumns);
constexpr int kGrowWaitMilliseconds = 100;
// Asks the terminal on fd, of the size before, to grow to rows x columns
// and reads its size again once it has had the time; false when no request
// went out. size is what the picture shows then (PictureSize).
bool RequestGrowth(int fd, const TerminalCapabilities& caps, int rows, int columns, const TerminalSizeReading& before,
                   TerminalSizeReading& size);
// now as far as the terminal's picture has grown since before: where both
// readings tell the pixels, rows and columns beyond what the pixels gained
// are not shown (konsole reports the rows a request asks for while its
// window keeps its height, hiding the top row). A terminal that tells no
// pixels is taken at its word.
TerminalSizeReading PictureSize(const TerminalSizeReading& before, const TerminalSizeReading& now);
// modes made raw for a program opened with options (see TerminalOptions).
termios RawModes(termios modes, const TerminalOptions& options);
// The first row below every row of video that shows something on a display
// of the given size (a character, or a background colour); 1 when none does.
int RowBelowContent(const VideoMemory& video, int displayRows, int displayColumns);
// Moves the cursor to column 1 of the row below the content. When that row
// lies past a display that shows the whole screen, to the start of the
// screen's last row, which is cleared (with el, else blanks up to the last
// column but one): nothing scrolls. On a display lower than the screen its
// last row may hold anything (an error report): one line further, which scrolls.
std::string BelowContentBytes(const TerminalCapabilities& caps, const VideoMemory& video, int displayRows,
                              int displayColumns);

}  // namespace platform
