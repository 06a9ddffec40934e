// cellcheck's chart: every cell byte and every attribute on a console, to
// check a terminal (or the window) by eye and to prove the display's path
// in tests.
//
// Layout (rows and columns from 1): byte b at row 4 + b / 16, column
// 5 + 2 * (b % 16), in attribute 0x07. Foreground f on background g at row
// 4 + f, columns 42 + 4 * g ("A", steady) and 43 + 4 * g ("B", blinking).
// Row 21 shows the code of the last key in hex, row 22 the display kind and
// size, row 23 the character set of the locale and how the bytes are shown
// in it (as its own characters, from the terminal's line-drawing set, or as
// ASCII stand-ins), or the window's glyphs. Esc or q ends it.
#pragma once

#include "platform/pc/console.hpp"

namespace hosts {

// Shows the chart on console until Esc or q, the display asked to grow to
// 25 x 80 first when grow; the console is released at the end.
void RunCellChart(platform::Console& console, bool grow, bool inWindow);

}  // namespace hosts
