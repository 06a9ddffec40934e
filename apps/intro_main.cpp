// intro: the magazine disk's start program. Opens the terminal's normal screen
// at 80 x 25 and runs the sequence, which ends by executing the disk's menu
// module in the intro's place (no arguments, the same environment but for the
// intro's own folder in front of PATH, the screen left as it stands), or with
// an error report on the screen, one line on standard error that says what went
// wrong, and exit code 1. Ctrl-C stops it at once; every other key is a key.
// Keys the intro does not take stay in the terminal's queue for the module.
// --help and --version print their text; any other word is passed over, as
// the intro takes no arguments. With QEL_PLAIN set and not empty (qel
// --plain) its screens are written as plain lines (hosts/program_terminal.hpp).
#include <cstdio>
#include <string>

#include "apps/version.hpp"
#include "hosts/plain_call.hpp"
#include "hosts/program_terminal.hpp"
#include "hosts/screen_options.hpp"
#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "platform/system/program_outcome.hpp"

namespace {

constexpr char kHelpText[] =
    "Gebruik: intro\n"
    "Het startprogramma van de diskette, in de map van de diskette: de openingsplaat,\n"
    "het titelscherm met het logo, de opmerkingen en dan het menu (MAIN.TBC), op een\n"
    "terminal van 80 x 25 tekens. Ctrl-C stopt het. Gewoonlijk start qel het.\n"
    "  -h, --help  deze tekst\n"
    "  --version   de versie\n";

}  // namespace

int main(int argc, char** argv) {
  const hosts::PlainCall call = hosts::ReadPlainCall(argc, argv, kHelpText, apps::VersionLine("intro"), 0,
                                                     hosts::OtherWords::PassedOver);
  if (call.answered) return *call.answered;
  std::string error;
  auto console = hosts::OpenProgramTerminal(hosts::kIntroScreen, hosts::PlainLinesWanted(), error);
  if (!console) {
    std::fprintf(stderr, "intro: %s\n", error.c_str());
    return 1;
  }
  // The screen the intro is laid out for; a terminal that cannot grow stays clipped.
  console->RequestSize(hosts::kIntroScreen.rows, hosts::kIntroScreen.columns);

  intro::SeededRandom random;
  intro::ExecModuleStarter starter(*console);
  const platform::ProgramOutcome outcome = intro::IntroMain(*console, random, starter);
  console->Release();
  return platform::ExitCodeAfter(outcome, "intro");
}
