// cellcheck: shows every cell byte and every attribute on the terminal, to
// check a terminal by eye and to prove the terminal path in tests (the
// chart: hosts/cell_chart.hpp). Esc or q ends it.
// Options: --normal (normal screen, left as it stands), --signals (keys raise
// signals), --grow (ask the terminal to grow to 25 x 80), --min=ROWSxCOLUMNS
// (refuse a smaller terminal), --terminal-colours (the terminal's palette,
// also where it takes the VGA's colours as 24-bit values); or first the window's options (--window,
// --font FILE, --scale N, --aspect 4:3) to show it all in a window instead.
// The options are read by the platform's one syntax (--min 25x80 too).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifdef QEL_HAVE_WINDOW
#include "hosts/window_start.hpp"
#endif
#include "hosts/cell_chart.hpp"
#include "hosts/display_end.hpp"
#include "hosts/screen_options.hpp"
#include "platform/system/option_reader.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace {

constexpr platform::OptionRule kOptions[] = {
    {"--normal", false},
    {"--signals", false},
    {"--grow", false},
    {"--terminal-colours", false},
    {"--min", true},
};

constexpr char kUsage[] =
    "gebruik: cellcheck [--normal] [--signals] [--grow] [--terminal-colours] [--min=REGELSxKOLOMMEN]\n"
    "         cellcheck --window [--font BESTAND] [--scale N] [--aspect 4:3]\n";

}  // namespace

// The console asked for: a window (given its options first), else the terminal.
// On failure, failure holds the exit code: 1 for the terminal, 2 for a wrong call or the window.
std::unique_ptr<platform::Console> OpenConsole(std::vector<std::string>& args, bool& grow, bool& inWindow,
                                               int& failure) {
  failure = 2;
#ifdef QEL_HAVE_WINDOW
  hosts::WindowRequest request;
  std::string wrong;
  if (!hosts::TakeWindowOptions(args, request, wrong)) {
    std::fprintf(stderr, "cellcheck: %s\n", wrong.c_str());
    return nullptr;
  }
  hosts::ApplyTerminalOptions(request);
  if (request.window) {
    inWindow = true;
    platform::WindowOptions window;
    window.title = "cellcheck";
    return args.empty() ? hosts::StartWindow(request, "cellcheck", std::move(window)) : nullptr;
  }
#endif
  platform::TerminalOptions options = hosts::kCellcheckScreen;
  const platform::OptionCall call = platform::ReadOptions(args, kOptions, platform::OptionsEnd::AtDoubleDash);
  const platform::GivenOption* least = call.Last("--min");
  if (call.FirstWrong() != nullptr || !call.operands.empty() ||
      (least != nullptr && std::sscanf(least->value.c_str(), "%dx%d", &options.minRows, &options.minColumns) != 2)) {
    std::fputs(kUsage, stderr);
    return nullptr;
  }
  if (call.Has("--normal")) options.mode = platform::ScreenMode::Normal;
  options.keysRaiseSignals = call.Has("--signals");
  grow = call.Has("--grow");
  if (call.Has("--terminal-colours")) setenv(platform::kTerminalColoursVariable, "1", 1);
  std::string error;
  std::unique_ptr<platform::Console> console = platform::OpenTerminal(options, error);
  if (!console) std::fprintf(stderr, "cellcheck: %s\n", error.c_str());
  failure = 1;
  return console;
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool grow = false;
  bool inWindow = false;
  int failure = 0;
  std::unique_ptr<platform::Console> console = OpenConsole(args, grow, inWindow, failure);
  if (!console) return failure;
  try {
    hosts::RunCellChart(*console, grow, inWindow);
  } catch (const platform::DisplayEnded& ended) {
    return platform::ExitCodeAfter(hosts::EndedByDisplay(ended), "");  // the window was closed
  }
  return 0;
}
