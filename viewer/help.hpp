// The help window (F1) and opening another file (N, B, F3).
#pragma once

#include <array>
#include <string_view>

#include "viewer/viewer_state.hpp"

namespace viewer {

void ShowHelp(ViewerState& state);
void OpenOtherFile(ViewerState& state);

}  // namespace viewer
