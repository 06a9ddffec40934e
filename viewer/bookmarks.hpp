// Ten bookmarks (H and S with a digit).
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

void SetBookmark(ViewerState& state, int digit);
void JumpToBookmark(ViewerState& state, int digit);

}  // namespace viewer
