// The command loop and the movement commands. Every move keeps
// 1 <= ColOffset <= 128 and 1 <= TopLine <= max(1, LineCount); a move that
// cannot be made does nothing at all, not even a repaint.
#pragma once

#include <cstdint>

#include "platform/pc/key_codes.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer {

// Draws the status line, waits for a key and carries out its command, until
// Esc or Ctrl-Break (key code 0).
void CommandLoop(ViewerState& state);
// Carries out the command of one key (taking the digit key behind H or S);
// true when the key ends the viewer.
bool CarryOutKey(ViewerState& state, platform::KeyCode code);

// One line: scroll the text area by a row and draw only the row coming in.
void LineUp(ViewerState& state);
void LineDown(ViewerState& state);
// Columns and screens: repaint the text area.
void ColumnLeft(ViewerState& state);
void ColumnRight(ViewerState& state);
void ColumnsLeft20(ViewerState& state);
void ColumnsRight20(ViewerState& state);
void PageUp(ViewerState& state);
void PageDown(ViewerState& state);
void GoToStart(ViewerState& state);
void GoToEnd(ViewerState& state);

}  // namespace viewer
