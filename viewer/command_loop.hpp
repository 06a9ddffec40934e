// The command loop and the movement commands.
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

void CommandLoop(ViewerState& state);

void LineUp(ViewerState& state);
void LineDown(ViewerState& state);
void ColumnLeft(ViewerState& state);
void ColumnRight(ViewerState& state);
void ColumnsLeft20(ViewerState& state);
void ColumnsRight20(ViewerState& state);
void PageUp(ViewerState& state);
void PageDown(ViewerState& state);
void GoToStart(ViewerState& state);
void GoToEnd(ViewerState& state);

}  // namespace viewer
