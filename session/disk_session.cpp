// The session: the intro's outcome tells a hand-over (the menu follows)
// from an error report (which stays on the display until a key, since a
// window that closed at once would hide it). The programs run in the disk
// folder, as on a terminal; the folder the process was in is entered again
// at the end.
#include "session/disk_session.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "launcher/module_choice.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "menu/menu_loop.hpp"
#include "platform/system/system_text.hpp"
#include "session/lent_console.hpp"
#include "session/viewer_reader.hpp"

namespace session {

namespace {

// In folder while it lives; back in the folder before at its end.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : before_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    entered_ = chdir(folder.c_str()) == 0;
  }
  ~InFolder() {
    if (before_ >= 0) {
      (void)fchdir(before_);
      close(before_);
    }
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  bool Entered() const { return entered_; }

 private:
  int before_;
  bool entered_ = false;
};

}  // namespace

std::string DiskSession::Title(const std::string& program) const { return "QEL " + diskName_ + " - " + program; }

int DiskSession::Run(launcher::PrivateFolder&, const std::string& disk, bool) { return RunIn(disk); }

int DiskSession::RunIn(const std::string& disk) {
  started_ = true;
  if (!launcher::PlaceMenuAsModule(disk, menuProgram_)) {
    launcher::Report(launcher::kCannotStart, disk + "/MAIN.TBC", platform::ReasonText(errno));
    return launcher::kExitUnreadableDisk;
  }
  InFolder inDisk(disk);
  if (!inDisk.Entered()) {
    launcher::Report(launcher::kCannotStart, disk, platform::ReasonText(errno));
    return launcher::kExitNotStarted;
  }
  return RunHere();
}

int DiskSession::RunHere() {
  LentConsole console(display_.Screen());
  if (!atMenu_ && place_.article.empty() && launcher::HasIntroFiles(".")) {
    display_.SetTitle(Title("intro"));
    display_.SetBreakEnds(true);
    intro::SeededRandom random;
    intro::InProcessModuleStarter starter;
    const platform::ProgramOutcome outcome = intro::IntroMain(console, random, starter, ".");
    display_.SetBreakEnds(false);
    if (outcome.handedOverTo.empty()) {
      std::fprintf(stderr, "intro: %s\n", outcome.explanation.c_str());
      console->DiscardKeys();
      (void)console->WaitKey();
      return outcome.exitCode;
    }
  }
  const std::string menuTitle = Title("menu");
  display_.SetTitle(menuTitle);
  ViewerReader reader(display_, menuTitle, Title("tavrex"));
  if (!place_.article.empty()) reader.OpenNextAt(place_.line);
  return menu::RunMenuHere(console, reader, place_.article).exitCode;
}

}  // namespace session
