// Placeholder until the help window and file switching are built.
#include "viewer/help.hpp"

namespace viewer {
void ShowHelp(ViewerState&) {}
void OpenOtherFile(ViewerState&) {}
}  // namespace viewer
