// tavrex --png's hand-over to the site writer, qel-web, which alone of the
// programs links libpng (and FreeType for the font), so tavrex starts
// without those libraries; there hosts/art_png draws the picture.
#pragma once

#include <string>
#include <vector>

namespace hosts {

// Runs the site writer in tavrex's place for files (FILE and PNG, as far as
// given) in the font at font (empty: the VGA font); returns tavrex's exit
// code 1 when that fails, after one Dutch line on standard error.
int HandOverToPictureWriter(const std::vector<std::string>& files, const std::string& font);

}  // namespace hosts
