// An ANSI picture in a web page: each row's cells as their glyphs (made
// safe by platform/text/html_text), each run of one attribute a span whose
// classes give its colours (f0-f15 the foreground, b0-b15 the background,
// iCE colours as bright backgrounds) and blink (k, the VGA's 16 frames on
// and 16 off at 70 frames a second), for tavrex --html and the site's
// article pages alike.
#pragma once

#include <string>

#include "art/art_file.hpp"

namespace art {

// The style rules of the classes the rows' spans name.
std::string ArtStyleRules();
// Row row (1 .. Rows()) of picture as HTML: spans of glyphs, no line end.
std::string ArtRowHtml(const ArtPicture& picture, int row);
// Row row as its code-page-437 characters, without trailing blanks (the
// words a search finds there).
std::string ArtRowText(const ArtPicture& picture, int row);

}  // namespace art
