// The plain console: a terminal on which the screen is written as plain
// lines (plain_lines.hpp) in the normal screen buffer, the cursor after the
// newest line, for screen readers and braille displays. Video memory is the
// PC's 80 x 25 (the rows the options ask for), whatever the terminal's
// size; what it shows is written once it has stood still a moment
// (reading_pace.hpp). Keys are decoded as on the terminal console, with its
// raw modes (typed keys are not echoed by the terminal: the program's lines
// show them), and the terminal's modes come back at the end and at a
// terminating signal. Suspend gives the terminal to another program, and
// Resume writes the whole screen anew at the next present.
#pragma once

#include <memory>
#include <string>

#include "platform/pc/console.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace platform {

// Opens the plain console with keys from standard input (or from /dev/tty
// when standard input is not a terminal) and the lines on standard output.
// Of options only rows, columns, keysRaiseSignals and leaveUnreadInput
// count. Null with a reason in error when there is no terminal to read keys from.
std::unique_ptr<Console> OpenPlainTerminal(const TerminalOptions& options, std::string& error);
// The same on given descriptors (inputFd a terminal); they stay the caller's.
std::unique_ptr<Console> OpenPlainTerminalOn(int inputFd, int outputFd, const TerminalOptions& options,
                                             std::string& error);

}  // namespace platform
