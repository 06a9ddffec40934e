// The programs run on qel's terminal in the disk's folder, with qel's
// environment but for PATH, which puts the menu's and tavrex's folders first.
#include "hosts/terminal_runner.hpp"

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "launcher/module_choice.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

extern char** environ;

namespace hosts {

namespace {

std::string SizeText(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

// PATH for the programs qel starts: the menu's and tavrex's folders first.
std::string SearchPath(const ProgramPlaces& places) {
  const std::string menuFolder = platform::DirectoryPart(places.menu);
  std::string path = menuFolder == places.tavrexDir ? menuFolder : menuFolder + ":" + places.tavrexDir;
  const char* user = std::getenv("PATH");
  if (user != nullptr && *user != '\0') path += std::string(":") + user;
  return path;
}

// The terminal's modes as qel found them, put back after a program that
// died by a signal (as a shell does after a job that died), while qel is
// in the terminal's foreground.
class TerminalModes {
 public:
  TerminalModes() : saved_(tcgetattr(STDIN_FILENO, &modes_) == 0) {}
  void PutBack() const {
    if (saved_ && tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSADRAIN, &modes_);
  }

 private:
  termios modes_{};
  bool saved_;
};

// Runs program on the terminal in folder, with qel's environment but for
// PATH, which is pathValue. Returns the wait status, or -1 when it could not
// be started (errno set).
int RunProgramInFolder(const std::string& program, const std::string& folder, const std::string& pathValue) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "PATH=", 5) != 0) environment.emplace_back(*entry);
  }
  environment.push_back("PATH=" + pathValue);
  const TerminalModes modes;
  const pid_t pid = platform::SpawnRequest(program, {platform::NamePart(program)})
                        .Environment(std::move(environment))
                        .WorkDir(folder)
                        .Start();
  if (pid < 0) return -1;
  platform::RelayTo(pid);
  const int status = platform::WaitForChild(pid);
  if (WIFSIGNALED(status)) modes.PutBack();
  return status;
}

}  // namespace

// Runs the intro (or the menu) in the filled disk folder and returns its
// exit code; a terminating signal that came meanwhile is the launcher's to end by.
int TerminalRunner::Run(launcher::PrivateFolder&, const std::string& disk, bool fromFolder) {
  const std::string module = fromFolder ? launcher::FindModule(disk) : std::string();
  if ((module.empty() || !launcher::RunsHere(module)) && !launcher::PlaceMenuAsModule(disk, places_.menu)) {
    launcher::Report(launcher::kCannotStart, platform::JoinPath(disk, "MAIN.TBC"), platform::ReasonText(errno));
    return launcher::kExitUnreadableDisk;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    launcher::Report(launcher::kNoTerminal);
    return launcher::kExitNotStarted;
  }
  const bool intro = !atMenu_ && launcher::HasIntroFiles(disk);
  if (intro && checkTerminal_) {
    const auto fit = checkTerminal_();
    if (fit && !fit->Fits()) {
      launcher::Report(launcher::kTerminalTooSmall, SizeText(fit->columns, fit->rows),
                       SizeText(fit->neededColumns, fit->neededRows));
      return launcher::kExitUnreadableDisk;
    }
  }
  const std::string program = intro ? places_.intro : places_.menu;
  const int status = RunProgramInFolder(program, disk, SearchPath(places_));
  if (status < 0) {
    launcher::Report(launcher::kCannotStart, program, platform::ReasonText(errno));
    return launcher::kExitNotStarted;
  }
  return platform::ExitCodeOf(status);
}

int LaunchOnTerminal(const std::string& path, const ProgramPlaces& places, bool atMenu, bool plain) {
  TerminalRunner runner(places, plain ? std::function<std::optional<TerminalFit>()>() : IntroTerminalFit, atMenu);
  return launcher::Launch(path, runner);
}

}  // namespace hosts
