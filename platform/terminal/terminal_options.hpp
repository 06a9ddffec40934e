// What a program asks of the terminal console when it opens it: the screen
// mode, the size of its video memory and the least the terminal must have,
// and how keys, resizes and unread input are handled.
#pragma once

namespace platform {

// Set and not empty: every terminal console keeps the terminal's own
// palette, also where it would draw the VGA's colours as 24-bit values
// (terminal_pen.hpp). --terminal-colours sets it, so the programs a program
// starts keep it too.
inline constexpr const char* kTerminalColoursVariable = "QEL_TERMINAL_COLOURS";

enum class ScreenMode {
  Alternate,  // the terminal's alternate screen; its earlier content comes back at the end
  Normal,     // the normal screen; what the program leaves stays on it
};

enum class NormalScreenEnd {
  CursorInPlace,  // the screen as it stands, the cursor where the program put it
  // The cursor at column 1 of the first row below everything the screen
  // shows, so what follows (a line on standard error, the shell's prompt)
  // does not land inside the picture; when the display shows the whole
  // screen and nothing lies below it, at the start of the screen's last row,
  // which is cleared: nothing scrolls (a display lower than the screen
  // scrolls one row, so its last row stays in view).
  BelowContent,
  // The screen cleared, the cursor at the top left: as the program leaves it
  // on its own way out, also when a signal ends it.
  Blank,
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
  // How the normal screen is left by Release and by a terminating signal;
  // Suspend always leaves the cursor where the program put it.
  NormalScreenEnd normalEnd = NormalScreenEnd::CursorInPlace;
};

}  // namespace platform
