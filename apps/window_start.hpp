// Starting a program in a window: the window's options on the command line
// (--window, --font FILE, --scale N, --aspect 4:3 or 1:1; any of the last
// three implies the window), and the window opened with its font, or a
// Dutch message on standard error when the font or the display fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window_console.hpp"

namespace apps {

// qel's and tavrex's exit code when the window cannot be opened (a font
// missing or damaged, no display).
constexpr int kExitNoWindow = 2;

struct WindowRequest {
  bool window = false;
  std::string font;  // empty: the VGA font of fonts-pc
  int scale = 0;     // 0: the largest that fits the screen
  platform::Aspect aspect = platform::Aspect::Square;
};

// Takes the window's options from the front of args (the rest stays, in
// order); false with a Dutch message for a bad value.
[[nodiscard]] bool TakeWindowOptions(std::vector<std::string>& args, WindowRequest& request, std::string& error);

// The window options every program starts from: the font (loaded here,
// before anything is shown), scale, aspect, NO_COLOR, screenshots in the
// folder the program was started from named after it. Null after
// "program: message" on standard error.
std::unique_ptr<platform::WindowConsole> StartWindow(const WindowRequest& request, std::string_view program,
                                                     platform::WindowOptions options);

// The help lines for the window's options and keys (Dutch), for --help texts.
extern const std::string_view kWindowHelp;

}  // namespace apps
