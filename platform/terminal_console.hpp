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

#include "platform/console.hpp"

namespace platform {

enum class ScreenMode {
  Alternate,  // the terminal's alternate screen; its earlier content comes back at the end
  Normal,     // the normal screen; what the program leaves stays on it
};

struct TerminalOptions {
  ScreenMode mode = ScreenMode::Alternate;
  int rows = 0;        // video memory rows; 0 = the terminal's rows at start
  int columns = 80;    // video memory columns
  int minRows = 0;     // open fails when the terminal is lower than this
  int minColumns = 0;  // or narrower than this
  // false: raw mode, Ctrl-C arrives as key code 0 (the viewer);
  // true: Ctrl-C raises SIGINT, which ends the program at once (the intro).
  // No other key raises a signal: Ctrl-\ and Ctrl-Z are keys like any other.
  bool keysRaiseSignals = false;
  // true: when the display changes size, the key kKeyResize is delivered
  // once, and the program fits its video memory to DisplayRows/DisplayColumns.
  bool followResize = false;
  // true: input is read a byte at a time and only while no decoded key
  // waits, so what the program does not take stays for the next program.
  bool leaveUnreadInput = false;
  // true (the normal screen only): Release and a terminating signal leave the
  // cursor at column 1 of the first row below everything the screen shows,
  // scrolling when that row lies past the display, so what follows (a line
  // on standard error, the shell's prompt) does not land inside the picture.
  // Suspend still leaves the cursor where the program put it.
  bool leaveBelowContent = false;
};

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
