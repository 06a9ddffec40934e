// The text out of an ANSI picture: every row of its canvas, whole, as many
// as it has. In UTF-8 each cell is its glyph (a picture for 1-31, a blank
// for 0) with SGR codes where the colours change (30-37 and 40-47, the
// bright ones 90-97, an iCE background 100-107, 5 for blink), each row ended
// by a reset and a line feed, so a terminal shows it and keeps its own
// colours after it; no byte of the file goes out as it stood. As a page:
// the rows in a <pre> of the text out's page (text_out.hpp), on black, in
// spans of their colours (art/art_html). A
// monochrome request (NO_COLOR) writes the glyphs without colours.
#pragma once

#include <string_view>

#include "art/art_file.hpp"
#include "text_out/text_export.hpp"
#include "text_out/text_out.hpp"

namespace text_out {

// Writes picture to out in form; name is what the page is called (code page 437).
void WriteArt(const art::ArtPicture& picture, ExportForm form, std::string_view name, bool monochrome,
              OutputBuffer& out);

}  // namespace text_out
