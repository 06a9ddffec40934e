// Printing a range of lines (P) through the printer channel: TAVREX_PRINTER
// names a path (opened for appending at start and kept open) or "|command"
// (a shell command started for each print job); unset means "|lp".
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

// Sets up the printer channel from TAVREX_PRINTER (at start-up; ShutDown closes it).
void OpenPrinterChannel(ViewerState& state);
// The P command: two number fields choose the range, then the lines are printed.
void PrintLines(ViewerState& state);

}  // namespace viewer
