// Placeholder until printing is built.
#include "viewer/printing.hpp"

namespace viewer {
void OpenPrinterChannel(ViewerState&) {}
void ClosePrinterChannel(ViewerState&) {}
void PrintLines(ViewerState&) {}
}  // namespace viewer
