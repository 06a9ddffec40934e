// The art view: an ANSI picture (art/art_file.hpp) full screen in its own
// colours, 80 columns and every row of the display, following its size as
// the viewer does. The arrows move by a row or a column (a picture wider
// than the screen moves sideways), PgUp, PgDn and Space by a screen, Home
// and End to either end; F1 or ? shows the keys; Tab hides the status line
// (the picture's title and maker, or its file's name) and shows it again;
// Esc, q, Q and Ctrl-C end. In iCE colours the display shows attribute bit 7
// as a bright background for as long as the picture stands.
#pragma once

#include <string_view>

#include "art/art_file.hpp"
#include "platform/pc/console.hpp"
#include "platform/system/program_outcome.hpp"

namespace viewer {

// Shows picture on console until the user ends it, its row top (from 1) on
// the first row at first; name is the file's name (UTF-8) for a picture
// whose SAUCE gives no title. Returns the outcome: exit code 0, or 1 when
// the screen could not be made.
platform::ProgramOutcome RunArtView(platform::Console& console, const art::ArtPicture& picture, std::string_view name,
                                    int top = 1);

}  // namespace viewer
