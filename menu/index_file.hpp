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
// character is left out (the platform's NameStaysInside). The file is
// code page 437, or UTF-8 by the rule of platform/text/text_decoding (its
// byte order mark left out); Ctrl-Z ends it.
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

}  // namespace menu
