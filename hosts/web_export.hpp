// qel --web DISKETTE... DOEL: the disks read as qel reads them (the same
// kinds, limits and refusals: the launcher's own run), then, instead of
// running them, written as a static site with the web player: one disk as
// a site of its own (site/site_writer), many (or a folder of disks, or a
// list of their names) as one collection (site/collection_writer), the
// glyphs from the chosen font (--font as for the window; the VGA font of
// fonts-pc by default). And qel --png and tavrex --png: a first screen as
// a PNG file, drawn by the same code as the site's thumbnails.
#pragma once

#include <string>
#include <vector>

namespace hosts {

struct WebExport {
  std::vector<std::string> disks;
  std::string target;
  std::string font;  // empty: the VGA font of fonts-pc
  bool singleFile = false;
  std::string from;           // a file (or "-": standard input) naming more disks, one a line
  bool nulSeparated = false;  // -0: the names in from end at a NUL byte instead
  int jobs = 0;               // 0: as many as the processors
  std::string url;            // the site's address, for the sitemap
  std::string generator;      // the program and version named in the pages
};

// Writes the site with the player installed with qel (or the build's);
// qel's exit code (0; 1 when disks of a collection were left out; or 2
// after a message on standard error). Ends the process by the signal when
// a terminating signal came.
int ExportWeb(const WebExport& request);

// What --png draws, and where.
struct PngExport {
  std::string source;   // a disk (qel --png) or a file (tavrex --png)
  std::string target;   // the PNG file; empty: standard output (tavrex, when it is no terminal)
  std::string font;
  std::string charset;  // tavrex's -c
  bool file = false;    // the source is a file for the viewer, not a disk
  bool asText = false;  // tavrex's --text: an ANSI picture's first screen as a text's, not the picture whole
};

// Writes the picture; 0, or 2 (qel) or 1 (tavrex) after a message.
int ExportPng(const PngExport& request);

}  // namespace hosts
