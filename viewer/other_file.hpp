// Opening another file (N, B, F3).
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

// Asks for a name (Esc keeps everything as it is) until one is found, then loads it.
void OpenOtherFile(ViewerState& state);

}  // namespace viewer
