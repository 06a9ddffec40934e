// The line a page of the site gives its font: the glyphs the site carries
// (font.psf, qel-vga.ttf) are made from the font qel --web was given, and
// the VGA font of fonts-pc asks to be named with its licence (CC BY-SA 4.0)
// wherever a work made from it is passed on.
#pragma once

#include <string>

namespace site {

// The credit as a fragment of HTML (every word of the name made safe): the
// VGA font's author, licence and the change made (its dots taken as 8 x 16
// cells) for a font of fonts-pc's pack; the file's name for any other.
std::string FontCredit(const std::string& fontPath);

}  // namespace site
