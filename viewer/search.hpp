// Text search forward from the view (Z and V).
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

void StartSearch(ViewerState& state);
void ContinueSearch(ViewerState& state);
void SearchOn(ViewerState& state);

}  // namespace viewer
