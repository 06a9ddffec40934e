// The whole disk in one process on one display (a window, a web page): the
// intro in the private copy when the disk has the intro's files, its
// hand-over to the menu in the same process, and the menu's articles shown
// by the viewer in the same process (menu::RunMenuHere with the viewer as
// its reader), each program with its own state record. The disk's own
// MAIN.TBC never runs here; the menu stands in for it, as for images and
// ZIPs (MAIN.TBC in the copy is the menu program, so the intro's test of it
// passes as on a terminal). When the display ends the program itself
// (DisplayEnded: a closed window, Ctrl-C in the intro), the private folder
// goes as everything unwinds.
#pragma once

#include <string>

#include "launcher/launch.hpp"
#include "session/display.hpp"

namespace session {

// A place in the disk to open at once, past the intro (a permalink): an
// article by its path on the disk (without regard to case), at a line.
struct ArticlePlace {
  std::string article;  // empty: none, the disk starts as always
  int line = 1;
};

class DiskSession final : public launcher::DiskRunner {
 public:
  // diskName names the disk in the display's title; menuProgram is what the
  // copy's MAIN.TBC becomes (the menu program, or a stand-in for it).
  DiskSession(Display& display, std::string diskName, std::string menuProgram)
      : display_(display), diskName_(std::move(diskName)), menuProgram_(std::move(menuProgram)) {}
  int Run(launcher::PrivateFolder& folder, const std::string& disk, bool fromFolder) override;
  // Runs the disk in the folder disk that is the display's own already, a
  // copy read and checked before (a web page's, whose files are the page's
  // alone). Returns qel's exit code, as the terminal's runner would
  // (launch.hpp): the intro's or the menu's own, or the launcher's for a
  // copy it cannot use.
  int RunIn(const std::string& disk);
  // True once the disk was read and its run began.
  bool Started() const { return started_; }
  // The run opens place at once: the menu with that article in the viewer
  // at that line (the menu then as always); an article the disk lacks
  // gives the menu with its notice.
  void OpenAt(ArticlePlace place) { place_ = std::move(place); }
  // The run starts at the disk's menu, past the intro (qel --menu).
  void StartAtMenu() { atMenu_ = true; }

 private:
  // The intro, then the menu, in the current folder; the exit code.
  int RunHere();
  std::string Title(const std::string& program) const;

  Display& display_;
  std::string diskName_;
  std::string menuProgram_;
  bool started_ = false;
  ArticlePlace place_;
  bool atMenu_ = false;
};

}  // namespace session
