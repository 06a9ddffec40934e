// qel --web's hand-over to the site writer, qel-web, a program of its own
// (it alone of qel's links FreeType, libpng and zlib, for the glyphs of the
// chosen font), so qel starts without those libraries.
#pragma once

#include <string>
#include <vector>

namespace hosts {

// Runs the site writer in qel's place with qel's words but --web; returns
// qel's exit code when that fails, after the message.
int HandOverToSiteWriter(const std::string& writer, const std::vector<std::string>& args);

}  // namespace hosts
