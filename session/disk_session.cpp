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
#include "menu/article_list.hpp"
#include "menu/menu_loop.hpp"
#include "menu/texts.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/system/system_text.hpp"
#include "session/lent_console.hpp"
#include "session/viewer_reader.hpp"
#include "toolkit/toolkit.hpp"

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

// The index of the article whose path in the disk folder (".") is name, without regard to case; -1: none.
int ArticleAt(const std::vector<menu::Article>& articles, const std::string& name) {
  for (std::size_t i = 0; i < articles.size(); ++i) {
    std::string path = articles[i].path;
    if (path.starts_with("./")) path.erase(0, 2);
    if (!articles[i].missing && platform::SameNameIgnoringCase(path, name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string DiskSession::Title(const std::string& program) const { return "QEL " + diskName_ + " - " + program; }

int DiskSession::Run(launcher::PrivateFolder& folder, const std::string& disk, bool) {
  display_.SetTidyUp([&folder] { folder.Remove(); });
  const int exitCode = RunIn(disk);
  display_.SetTidyUp(nullptr);
  return exitCode;
}

int DiskSession::RunIn(const std::string& disk) {
  started_ = true;
  if (!launcher::PlaceMenuAsModule(disk, places_.menu)) {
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
  if (place_.article.empty() && launcher::HasIntroFiles(".")) {
    display_.SetTitle(Title("intro"));
    display_.SetBreakEnds(true);
    intro::SeededRandom random;
    intro::InProcessModuleStarter starter;
    const platform::ProgramOutcome outcome = intro::IntroMain(console, random, starter, ".");
    display_.SetBreakEnds(false);
    if (outcome.handedOverTo.empty()) {
      std::fprintf(stderr, "intro: %s\n", outcome.explanation.c_str());
      console.DiscardKeys();
      (void)console.WaitKey();
      return outcome.exitCode;
    }
  }
  const std::string menuTitle = Title("menu");
  display_.SetTitle(menuTitle);
  menu::MenuState state;
  menu::DiskContents contents = menu::ReadDiskContents(".");
  state.heading = std::move(contents.heading);
  state.articles = std::move(contents.articles);
  toolkit::Toolkit tk(console);
  ViewerReader reader(display_, menuTitle, Title("tavrex"));
  if (!place_.article.empty()) {
    state.openAtStart = ArticleAt(state.articles, place_.article);
    if (state.openAtStart < 0) state.notice = platform::Utf8ToCp437(place_.article) + std::string(menu::kArticleMissing);
    reader.OpenNextAt(place_.line);
  }
  const platform::ProgramOutcome outcome = menu::RunMenu(tk, state, reader);
  tk.Release();
  return outcome.exitCode;
}

}  // namespace session
