// Placeholder until go-to-line is built.
#include "viewer/go_to_line.hpp"

namespace viewer {
void GoToLine(ViewerState&) {}
}  // namespace viewer
