// qel-menu: the disk's menu. qel-menu [FOLDER]
//
// Lists the articles of the disk in FOLDER (the current folder without it),
// from its MENU.IDX or else its text files, and shows the chosen one with
// tavrex (found beside qel-menu, else along PATH); the menu comes back when
// tavrex ends. It runs on the terminal's normal screen, over what the intro
// left there (80 columns, every row; at least 80 x 24 to start, a notice
// while a resize makes it smaller), and leaves it blank at the end, the
// cursor at the top, also when SIGTERM, SIGHUP or SIGINT ends it (by that
// signal). Started by the intro in MAIN.TBC's place. With QEL_PLAIN set and
// not empty (qel --plain) its screen is written as plain lines
// (hosts/program_terminal.hpp).
// --help and --version print their text. Exit code 0, or 1 when the
// terminal cannot be used (standard error says why) or FOLDER cannot be
// entered.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "apps/version.hpp"
#include "hosts/plain_call.hpp"
#include "hosts/program_terminal.hpp"
#include "hosts/screen_options.hpp"
#include "menu/menu_loop.hpp"
#include "menu/tavrex_reader.hpp"
#include "menu/texts.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/system/system_text.hpp"

int main(int argc, char** argv) {
  const hosts::PlainCall call = hosts::ReadPlainCall(argc, argv, menu::kHelpText, apps::VersionLine("qel-menu"), 1);
  if (call.answered) return *call.answered;
  const std::string folder = call.operands.empty() ? "." : call.operands.front();
  if (chdir(folder.c_str()) != 0) {
    const std::string line = "qel-menu: " + platform::Printable(folder) + ": " + platform::ReasonText(errno) + "\n";
    std::fputs(line.c_str(), stderr);
    return 1;
  }
  std::string error;
  auto console = hosts::OpenProgramTerminal(hosts::kMenuScreen, hosts::PlainLinesWanted(), error);
  if (!console) {
    std::fprintf(stderr, "qel-menu: %s\n", error.c_str());
    return 1;
  }
  menu::TavrexReader reader;
  const platform::ProgramOutcome outcome = menu::RunMenuHere(*console, reader);
  return platform::ExitCodeAfter(outcome, "qel-menu");
}
