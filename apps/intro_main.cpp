// intro: the magazine disk's start program. Opens the terminal's normal screen
// at 80 x 25 and runs the sequence, which ends by executing the disk's menu
// module in the intro's place (no arguments, the same environment but for the
// intro's own folder in front of PATH, the screen left as it stands), or with
// an error report on the screen, one line on standard error that says what went
// wrong, and exit code 1. Ctrl-C stops it at once; every other key is a key.
// Keys the intro does not take stay in the terminal's queue for the module.
#include <cstdio>
#include <string>

#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "intro/text_screen.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/terminal/terminal_console.hpp"

int main() {
  platform::TerminalOptions options;
  options.mode = platform::ScreenMode::Normal;
  options.rows = intro::TextScreen::kRows;
  options.columns = intro::TextScreen::kColumns;
  options.keysRaiseSignals = true;
  options.leaveUnreadInput = true;
  // After a report or Ctrl-C, the explanation and the shell's prompt go below the picture.
  options.normalEnd = platform::NormalScreenEnd::BelowContent;
  std::string error;
  auto console = platform::OpenTerminal(options, error);
  if (!console) {
    std::fprintf(stderr, "intro: %s\n", error.c_str());
    return 1;
  }
  // The screen the intro is laid out for; a terminal that cannot grow stays clipped.
  console->RequestSize(intro::TextScreen::kRows, intro::TextScreen::kColumns);

  intro::SeededRandom random;
  intro::ExecModuleStarter starter(*console);
  const platform::ProgramOutcome outcome = intro::IntroMain(*console, random, starter);
  console->Release();
  return platform::ExitCodeAfter(outcome, "intro");
}
