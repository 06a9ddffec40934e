// The help window (F1, or ?).
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

// Shows the table of commands until a key is pressed; that key is used up.
void ShowHelp(ViewerState& state);

}  // namespace viewer
