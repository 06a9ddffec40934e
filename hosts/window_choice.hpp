// Whether a program shows itself in a window, and how: the window's options
// on the command line (--window, --font FILE, --scale N, --aspect 4:3 or
// 1:1; any of the last three implies the window) and the start without a
// terminal while a graphical display is there (from a file manager). The
// window itself is a program of its own, qel-window (it alone links SDL,
// FreeType and libpng), so the terminal programs start as fast as before:
// qel and tavrex hand over to it when the window is asked for.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/option_reader.hpp"

namespace hosts {

// qel's and tavrex's exit code when the window cannot be opened (a font
// missing or damaged, no display, a build without the window).
constexpr int kExitNoWindow = 2;

struct WindowRequest {
  bool window = false;
  std::string font;  // empty: the VGA font of fonts-pc
  int scale = 0;     // 0: the largest that fits the screen
  bool fourThree = false;
  std::vector<std::string> given;  // the window's options as they were given
  // --terminal-colours: on a terminal, its own palette rather than the VGA's colours.
  bool terminalColours = false;
  // --pixels, --cells: the PC's pixels in the terminal, or its cells;
  // neither: the terminal is asked whether it draws pictures.
  enum class Pictures { Ask, Pixels, Cells } pictures = Pictures::Ask;
  // The window program's own --in-terminal=FORM,WIDTH,HEIGHT (sixel or
  // kitty, the cell size in pixels): the pixels go to the terminal as that form.
  std::string inTerminal;
};

// The screen's options (the window's, and the terminal's --terminal-colours,
// --pixels, --cells), for a program's own table beside its other options.
extern const std::span<const platform::OptionRule> kWindowOptions;

// The window's options read from call into request; false with a Dutch
// message for a bad or missing value.
[[nodiscard]] bool TakeWindowRequest(const platform::OptionCall& call, WindowRequest& request, std::string& error);
// Takes the window's options from the front of args (the rest stays, in
// order) into request, as TakeWindowRequest.
[[nodiscard]] bool TakeWindowOptions(std::vector<std::string>& args, WindowRequest& request, std::string& error);

// What the terminal's options ask, for this program and every program it
// starts (through the environment): --terminal-colours.
void ApplyTerminalOptions(const WindowRequest& request);

// True when the program runs without a terminal while a graphical display
// is there (DISPLAY or WAYLAND_DISPLAY set): started from a file manager.
bool WindowWithoutAsking();

// Runs the window program for program (qel or tavrex) in this process's
// place, with the window's options, the program's own options for the
// window program (options) and the program's arguments. Returns only when
// that fails, after a message on standard error.
void HandOverToWindow(const std::string& windowProgram, std::string_view program, const WindowRequest& request,
                      const std::vector<std::string>& args, const std::vector<std::string>& options = {});

// The help lines for the window's options and keys (Dutch), for --help texts.
extern const std::string_view kWindowHelp;

}  // namespace hosts
