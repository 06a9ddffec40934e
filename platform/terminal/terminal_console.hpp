// The console on a real terminal: video memory presented through terminfo
// (ncurses' lower layer) in the locale's character set with the PC colour
// mapping, keys decoded from terminal input in the same set, and the real clock.
//
// Two screen modes: on the alternate screen, given back as it was at the end
// (the viewer), or on the normal screen, left as it stands (the intro). The
// terminal's modes are restored whatever ends the program: Release, a normal
// exit, SIGTERM, SIGHUP or SIGINT (the last re-raised after the restore, so
// the process still ends by that signal). A stop by job control (SIGTSTP)
// gives the terminal back first and takes it again when the program is
// continued; after any continue the screen is repainted.
#pragma once

#include <memory>
#include <string>

#include "platform/pc/console.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace platform {

// Opens the console on the controlling terminal: keys from standard input,
// or from /dev/tty when standard input is not a terminal (a file piped in),
// and the screen on standard output. Returns null with a reason in error
// when there is no terminal to use, the terminal is unknown, or it is
// smaller than asked.
std::unique_ptr<Console> OpenTerminal(const TerminalOptions& options, std::string& error);
// The same on given descriptors: keys from inputFd (a terminal: its modes
// are set and restored), the screen to outputFd. The descriptors stay the caller's.
std::unique_ptr<Console> OpenTerminalOn(int inputFd, int outputFd, const TerminalOptions& options, std::string& error);

}  // namespace platform
