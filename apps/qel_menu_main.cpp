// qel-menu: the disk's menu. qel-menu [FOLDER]
//
// Lists the articles of the disk in FOLDER (the current folder without it),
// from its MENU.IDX or else its text files, and shows the chosen one with
// tavrex (found beside qel-menu, else along PATH); the menu comes back when
// tavrex ends. It runs on the terminal's normal screen, over what the intro
// left there (80 columns, every row; at least 80 x 24 to start, a notice
// while a resize makes it smaller), and leaves it blank at the end, the
// cursor at the top, also when SIGTERM, SIGHUP or SIGINT ends it (by that
// signal). Started by the intro in MAIN.TBC's place.
// --help and --version print their text. Exit code 0, or 1 when the
// terminal cannot be used (standard error says why) or FOLDER cannot be
// entered.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "apps/version.hpp"
#include "menu/article_list.hpp"
#include "menu/menu_loop.hpp"
#include "menu/tavrex_reader.hpp"
#include "menu/texts.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/system/system_text.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "toolkit/look.hpp"
#include "toolkit/toolkit.hpp"

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "-h" || first == "--help") {
    std::fputs(menu::kHelpText.data(), stdout);
    return 0;
  }
  if (first == "--version") {
    std::fputs(apps::VersionLine("qel-menu").c_str(), stdout);
    return 0;
  }
  if (argc > 2 || (first.size() > 1 && first[0] == '-' && first != "--")) {
    std::fputs(menu::kHelpText.data(), stderr);
    return 1;
  }
  const std::string folder = argc > 1 && first != "--" ? first : ".";
  if (chdir(folder.c_str()) != 0) {
    const std::string line = "qel-menu: " + platform::Printable(folder) + ": " + platform::ReasonText(errno) + "\n";
    std::fputs(line.c_str(), stderr);
    return 1;
  }
  menu::MenuState state;
  menu::DiskContents contents = menu::ReadDiskContents(".");
  state.heading = std::move(contents.heading);
  state.articles = std::move(contents.articles);

  platform::TerminalOptions options;
  options.mode = platform::ScreenMode::Normal;
  options.rows = 0;
  options.columns = toolkit::kLookColumns;
  options.minRows = toolkit::kLookMinRows;
  options.minColumns = toolkit::kLookColumns;
  options.keysRaiseSignals = false;
  options.followResize = true;
  options.normalEnd = platform::NormalScreenEnd::Blank;
  std::string error;
  auto console = platform::OpenTerminal(options, error);
  if (!console) {
    std::fprintf(stderr, "qel-menu: %s\n", error.c_str());
    return 1;
  }
  toolkit::Toolkit tk(*console);
  menu::TavrexReader reader;
  const platform::ProgramOutcome outcome = menu::RunMenu(tk, state, reader);
  tk.Release();
  return platform::ExitCodeAfter(outcome, "qel-menu");
}
