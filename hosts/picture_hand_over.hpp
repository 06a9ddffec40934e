// tavrex --png's hand-over to the site writer, qel-web, which alone of
// qel's programs links libpng (and FreeType for the font), so tavrex starts
// without those libraries.
#pragma once

#include <string>
#include <vector>

namespace hosts {

// The site writer draws the first screen of files[0] (into files[1], else
// on standard output) in tavrex's place, an ANSI picture whole unless
// asText, the texts in charset (empty: the UTF-8 rule), the glyphs from
// font (empty: the VGA font); returns tavrex's exit code when that fails,
// after the message.
int HandOverToPictureWriter(const std::string& charset, const std::string& font, const std::vector<std::string>& files,
                            bool asText = false);

}  // namespace hosts
