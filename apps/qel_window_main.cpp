// qel-window: the window of qel and tavrex, started by them when the window
// is asked for (never by hand; it alone links SDL, FreeType and libpng, so
// the terminal programs start without them):
//   qel-window qel [WINDOW OPTIONS] [--menu] -- DISK
//   qel-window tavrex [WINDOW OPTIONS] -- [FILE [TEMP-PATH]]
// With --in-terminal=FORM,WIDTH,HEIGHT among the options (qel and tavrex
// add it when the terminal draws pictures) the pixels go to the terminal
// as Sixel or kitty's images instead of a window.
// qel's form runs the whole disk in one process in the window (the intro,
// the menu and the viewer; from the menu on with --menu), tavrex's form
// views one file. Exit codes as
// qel's and tavrex's own; 2 when the window cannot be opened; 130 when it
// is closed (a terminating signal: ended by it, after the tidying).
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/display_end.hpp"
#include "hosts/window_disk.hpp"
#include "hosts/window_start.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/text/dos_files.hpp"
#include "viewer/command_line.hpp"
#include "viewer/file_view.hpp"
#include "viewer/startup.hpp"

namespace {

constexpr char kUsage[] =
    "qel-window wordt door qel en tavrex gestart: qel --window DISKETTE, tavrex --window BESTAND\n";

platform::ProgramOutcome ViewFile(const hosts::WindowRequest& request, const std::vector<std::string>& args) {
  // tavrex's own options (-c) came along with its files.
  const viewer::CommandLine line = viewer::ParseCommandLine(args);
  if (line.action != viewer::Action::View) {
    std::fputs(kUsage, stderr);
    return platform::Failure(hosts::kExitNoWindow, {});
  }
  platform::WindowOptions options;
  options.title = "tavrex";  // the viewer names its file after it
  std::unique_ptr<platform::Console> console;
  if (request.inTerminal.empty()) {
    console = hosts::StartWindow(request, "tavrex", std::move(options));
  } else {
    console = hosts::StartPixelTerminal(request, "tavrex");
  }
  if (!console) return platform::Failure(hosts::kExitNoWindow, {});
  try {
    return viewer::ViewFile(*console, {line.files, viewer::RamBudgetFromEnvironment(), line.charset, line.asText});
  } catch (const platform::DisplayEnded& ended) {
    return hosts::EndedByDisplay(ended);
  }
}

platform::ProgramOutcome RunDisk(const hosts::WindowRequest& request, const std::vector<std::string>& args,
                                 bool atMenu) {
  if (args.size() != 1) {
    std::fputs(kUsage, stderr);
    return platform::Failure(hosts::kExitNoWindow, {});
  }
  // The menu stands beside this program in both layouts, installed and built.
  return hosts::RunDiskInWindow(args[0], platform::JoinPath(platform::ExecutableDirectory(), "qel-menu"), request,
                                {}, atMenu);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : "";
  std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
  hosts::WindowRequest request;
  std::string wrong;
  if (!hosts::TakeWindowOptions(args, request, wrong)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), wrong.c_str());
    return hosts::kExitNoWindow;
  }
  const bool atMenu = !args.empty() && args.front() == "--menu";
  if (atMenu) args.erase(args.begin());
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (program == "qel") return platform::ExitCodeAfter(RunDisk(request, args, atMenu), "");
  if (program == "tavrex") return platform::ExitCodeAfter(ViewFile(request, args), "");
  std::fputs(kUsage, stderr);
  return hosts::kExitNoWindow;
}
