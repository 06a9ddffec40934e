// The G command: show a chosen line on the first text row.
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

void GoToLine(ViewerState& state);

}  // namespace viewer
