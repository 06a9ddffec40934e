// The status line on the bottom frame row, between its corners, in
// StatusAttr: the name, the lines in view, the column, the total and the
// bytes of the file shown. Messages and prompts use the same row
// (messages.hpp) and give it back through these two calls.
#pragma once

#include <string>

#include "viewer/viewer_state.hpp"

namespace viewer {

// The decimal digits of n, left-aligned, padded or cut to exactly w characters.
std::string NumberText(long n, int w);
// The bottom frame row between the corners becomes a blank bar in StatusAttr.
void ClearStatusLine(ViewerState& state);
// The five status fields (name, lines in view, column, total, bytes); nothing
// while StatusHidden.
void ShowStatusLine(ViewerState& state);

}  // namespace viewer
