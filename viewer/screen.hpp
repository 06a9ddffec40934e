// Everything the viewer shows while a file is open: the text area, the status
// line and the column ruler, in the monochrome or the colour set.
#pragma once

#include <string>

#include "viewer/viewer_state.hpp"

namespace viewer {

void ChooseColours(ViewerState& state);
// The decimal digits of n, left-aligned, padded or cut to exactly w characters.
std::string NumberText(long n, int w);
void ClearStatusLine(ViewerState& state);
void ShowStatusLine(ViewerState& state);
void DrawTextRow(ViewerState& state, int r);
void RedrawText(ViewerState& state);
void DrawRuler(ViewerState& state);
void ToggleRuler(ViewerState& state);

}  // namespace viewer
