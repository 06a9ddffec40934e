// intro: the magazine disk's start program. Opens the terminal's normal screen
// at 80 x 25, runs the sequence, gives the terminal back with the screen left
// as it stands, and then executes the disk's menu module in its place (no
// arguments, the same environment), or ends with exit code 1 after an error
// report. Ctrl-C stops it at once.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "intro/module_start.hpp"
#include "intro/places.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "intro/text_screen.hpp"
#include "platform/dos_files.hpp"
#include "platform/terminal_console.hpp"

namespace {

// A failed execv, reported as the error report would have been: on the next
// line of the screen the intro left.
int ReportExecFailure(int error) {
  const std::string report = intro::ErrorReport(intro::ExecErrorNumber(error), intro::kPlaceStartModule);
  std::fputs(("\n" + report + "\n").c_str(), stdout);
  return 1;
}

}  // namespace

int main() {
  platform::TerminalOptions options;
  options.mode = platform::ScreenMode::Normal;
  options.rows = intro::TextScreen::kRows;
  options.columns = intro::TextScreen::kColumns;
  options.keysRaiseSignals = true;
  std::string error;
  auto console = platform::OpenTerminal(options, error);
  if (!console) {
    std::fprintf(stderr, "intro: %s\n", error.c_str());
    return 1;
  }
  // The screen the intro is laid out for; a terminal that cannot grow stays clipped.
  console->RequestSize(intro::TextScreen::kRows, intro::TextScreen::kColumns);

  intro::SeededRandom random;
  const intro::IntroOutcome outcome = intro::IntroMain(*console, random);
  const int displayRows = console->DisplayRows();
  const int displayColumns = console->DisplayColumns();
  console->Release();

  if (!outcome.modulePath.empty()) {
    std::fflush(stdout);
    const std::string name = platform::NamePart(outcome.modulePath);
    char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
    execv(outcome.modulePath.c_str(), argv);
    return ReportExecFailure(errno);
  }
  // The shell's prompt goes below the report, not behind it.
  std::fputs("\n", stdout);
  std::fflush(stdout);
  if (outcome.displayTooSmall) {
    std::fprintf(stderr, "intro: een scherm van %d kolommen en %d regels is nodig (nu %d x %d)\n",
                 intro::TextScreen::kColumns, intro::TextScreen::kRows, displayColumns, displayRows);
  }
  return outcome.exitCode;
}
