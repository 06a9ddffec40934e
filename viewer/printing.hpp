// Printing a range of lines (P) through the printer channel: TAVREX_PRINTER
// names a path (opened for appending at start and kept open) or "|command"
// (a shell command started for each print job); unset means "|lp".
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

// Sets up the printer channel from the environment (at start-up).
void OpenPrinterChannel(ViewerState& state);
void ClosePrinterChannel(ViewerState& state);
void PrintLines(ViewerState& state);

}  // namespace viewer
