// Everything the viewer shows of the file while it is open: the text area and
// the column ruler, in the monochrome or the colour set, beside the status
// line of status_line.hpp. All drawing goes into video memory through the
// toolkit, cursor unmoved.
#pragma once

#include <string>

#include "viewer/viewer_state.hpp"

namespace viewer {

// Fills the four attributes from the display's colour set (toolkit/look.hpp),
// which also gives the shadow colour and switches the colour mapping off, and
// sets the toolkit's text attribute.
void ChooseColours(ViewerState& state);
// Text row r (1 .. TextRows) from the line store.
void DrawTextRow(ViewerState& state, int r);
// All text rows, then the ruler when it is on, then the marked hit.
void RedrawText(ViewerState& state);
// Paints the marked hit (HitMarked) in FoundAttr where it is in view, over
// the ruler too, whose characters stay.
void DrawHitMark(ViewerState& state);
// Ends the mark: the hit's row gets its own colours back (the ruler's on text row 1).
void EraseHitMark(ViewerState& state);
// The ruler for columns colOffset .. colOffset + width - 1 (width at most 78).
std::string RulerText(int colOffset, int width);
// The ruler on text row 1.
void DrawRuler(ViewerState& state);
// The L command: the ruler on or off.
void ToggleRuler(ViewerState& state);
// LastTop for LineCount and TextRows: the top of the last full screen, at least 1.
void UpdateLastTop(ViewerState& state);
// The geometry from the screen's rows (TextRows, StatusRow, LastTop).
void SetGeometry(ViewerState& state);
// After a resize: the geometry anew, the text area drawn, and the status
// fields when they stood (any other status row content was kept).
void FitToScreen(ViewerState& state);

}  // namespace viewer
