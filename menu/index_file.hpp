// The index file MENU.IDX, which lists a disk's articles in the order the
// editors chose, each with its title:
//
//   ; a remark (so is an empty line)
//   * QEL - Jaargang 2 Nr. 2 - September 1991     <- the menu's heading
//   VOORWRD.TXT   Voorwoord van de redaktie       <- file name, blanks, title
//   "LANGE NAAM.TXT"  Een naam met blanks
//   ARTIKEL\KLOK.TXT                              <- no title: its first line
//
// Names are relative to the disk ("\" separates folders as "/" does); a
// name that leaves the disk (absolute, or with "..") or holds a control
// character is left out. The file is
// code page 437, or UTF-8 when it is valid UTF-8 with a character beyond
// ASCII; Ctrl-Z ends it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menu {

struct IndexEntry {
  std::string fileName;  // the name's bytes as written, "\" turned into "/"
  std::string title;     // code page 437; empty: take the file's first line
};

struct IndexFile {
  std::string heading;  // code page 437; empty when the file gives none
  std::vector<IndexEntry> entries;
};

IndexFile ParseIndexFile(std::string_view bytes);

// text as code page 437: converted from UTF-8 when all of it is valid UTF-8
// (a character cut off at the end allowed) with a character beyond ASCII;
// otherwise unchanged.
std::string AsCp437(std::string_view text);

}  // namespace menu
