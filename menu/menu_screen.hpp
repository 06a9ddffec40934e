// The menu's screen: one framed window over the whole screen (80 columns,
// every row), its heading in the top frame, "Inhoud van deze diskette" on
// row 3 between bands, the list of articles from row 5 (number, title and
// file name; the chosen one in the marking colour; arrows in the right
// margin when more lies above or below), the keys on the row above the
// bottom frame, and a notice, if any, on the bottom frame. For the displays
// that read the screen out, the chosen row is the focus and the notice's
// row the message row.
#pragma once

#include "menu/menu_state.hpp"
#include "toolkit/look.hpp"
#include "toolkit/toolkit.hpp"

namespace menu {

// The number of list rows on a screen of screenRows rows.
int ListRowsFor(int screenRows);
// The first screen row of the list.
constexpr int kFirstListRow = 5;

// Draws everything inside the menu's window (which must be shown) from state,
// in the viewer's colours: the chosen article marked, the notice as a title.
void DrawMenu(toolkit::Toolkit& tk, const MenuState& state, const toolkit::ColourSet& colours);
// The text of the list row of article index (0-based), 76 columns wide.
std::string ListRowText(const MenuState& state, int index);

}  // namespace menu
