// qel-player: the whole disk in a web page. qel-player FONT DISK [ARTICLE:LINE]
//
// Built for the web only. The page (player_page.js) puts the disk's files in
// the folder DISK and the glyph bitmap as the PSF file FONT into the page's
// own file system, then starts the player. The disk then runs as in the
// window, the intro, the menu and the viewer one after the other in this one
// process on the page's canvas (hosts/page_disk.hpp). Exit code as qel's; 2
// when the font cannot be read; 130 when Ctrl-C stopped it where it stops
// the program (the page says so).
#include <cstdio>

#include "hosts/page_disk.hpp"
#include "platform/system/program_outcome.hpp"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("Gebruik: qel-player LETTERTYPE DISKETTE [ARTIKEL:REGEL]\n", stderr);
    return hosts::kExitNoFont;
  }
  return platform::ExitCodeAfter(hosts::RunDiskInPage(argv[1], argv[2], argc == 4 ? argv[3] : ""), "");
}
