// The articles of a disk, as the menu lists them: from the disk's index file
// when it has one with at least one article that exists (an entry whose file
// is not on the disk stays, marked as missing), else every file whose bytes
// read as text, whatever its name (WHATS.NEW, ORDER.FRM, LIESMICH as well as
// README and the .TXT files; programs and binary files left out, and the
// disk's own R.ASC, REMS.ASC and MENU.IDX), the disk's top folder first and
// then its folders, each in name order, titled by its first non-blank line;
// and every ANSI picture, whatever its bytes, titled by its SAUCE title (or
// its name). Articles with the same name in different folders show their
// folder with the name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menu {

struct Article {
  std::string path;       // the file to open, as found (the disk folder's path in front)
  std::string title;      // code page 437
  std::string shownName;  // code page 437: the file's name, with its folder when another article has the name
  bool missing = false;   // the index names it, but it is not on the disk (path: as the index names it)
};

struct DiskContents {
  std::string heading;  // code page 437; empty when the disk gives none
  std::vector<Article> articles;
};

// The articles of the disk in folder.
DiskContents ReadDiskContents(const std::string& folder);

// The first non-blank line of the head of a text file (its first bytes), as
// code page 437 (platform/text/text_decoding), tabs as blanks, without blanks
// around it; empty when there is none.
std::string FirstLineTitle(std::string_view bytes);

// True when the head of a file (its first bytes) reads as text: no program
// (an ELF or DOS program, a "#!" script), and up to a Ctrl-Z no NUL and
// hardly a control byte beside tabs, line and page ends and escapes.
bool ReadsAsText(std::string_view head);

}  // namespace menu
