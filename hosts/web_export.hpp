// qel --web DISKETTE DOEL: the disk read as qel reads it (the same kinds,
// limits and refusals: the launcher's own run), then, instead of running
// it, written as a static site with the web player (site/site_writer), its
// glyphs from the chosen font (--font as for the window; the VGA font of
// fonts-pc by default).
#pragma once

#include <string>

namespace hosts {

struct WebExport {
  std::string disk;
  std::string target;
  std::string font;  // empty: the VGA font of fonts-pc
  bool singleFile = false;
  std::string generator;  // the program and version named in the pages
};

// Writes the site with the player installed with qel (or the build's);
// qel's exit code (0, or 2 after a message on standard error). Ends the
// process by the signal when a terminating signal came.
int ExportWeb(const WebExport& request);

}  // namespace hosts
