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
// The bytes that ask a terminal of haveRows x haveColumns to grow to at
// least rows x columns; empty when it is that large already or would not
// take the request. A terminal that honours it has resized within
// kGrowWaitMilliseconds.
std::string GrowRequestBytes(const TerminalCapabilities& caps, int rows, int columns, int haveRows, int haveColumns);
constexpr int kGrowWaitMilliseconds = 100;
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
