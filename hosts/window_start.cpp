// The window's start.
#include "hosts/window_start.hpp"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>

#include "platform/pc/no_color.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/terminal_pixels/pixel_terminal_console.hpp"

namespace hosts {

namespace {

// When getcwd fails, for instance because the path does not fit the buffer, "." stands in, which
// is resolved only when it is used.
std::string StartFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

// Started from a file manager: no terminal on standard input, output or error.
bool NoTerminalAnywhere() { return !isatty(STDIN_FILENO) && !isatty(STDOUT_FILENO) && !isatty(STDERR_FILENO); }

}  // namespace

void Tell(std::string_view program, const std::string& message, bool onStandardError) {
  // A string_view need not end in a zero byte, so program is copied into a string before the C
  // calls below get it.
  const std::string line = std::string(program) + ": " + message;
  if (onStandardError) std::fprintf(stderr, "%s\n", line.c_str());
  // A box waits for its OK: only where nobody could read standard error, so a script never waits.
  if (NoTerminalAnywhere()) {
    (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(program).c_str(), line.c_str(), nullptr);
  }
}

// The caller's options are taken by value and completed here: glyphs, scale, aspect, monochrome
// and both screenshot fields are overwritten, the other fields reach OpenWindow as given.
std::unique_ptr<platform::WindowConsole> StartWindow(const WindowRequest& request, std::string_view program,
                                                     platform::WindowOptions options) {
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, options.glyphs, message)) {
    Tell(program, message);
    return nullptr;
  }
  options.scale = request.scale;
  options.aspect = request.fourThree ? platform::Aspect::FourThree : platform::Aspect::Square;
  options.monochrome = platform::NoColorAsked();
  options.screenshotFolder = StartFolder();
  options.screenshotPrefix = std::string(program);
  // options is moved from here on, so the check below compares with request.scale.
  std::unique_ptr<platform::WindowConsole> console = platform::OpenWindow(std::move(options), message);
  if (!console) {
    Tell(program, message);
  } else if (console->Scale() < request.scale) {
    // A smaller window is no failure: with --scale 4 and room for 3, this line goes to standard
    // error without a message box and the window is still returned.
    std::fprintf(stderr, "%s: --scale %d past niet op het scherm; het venster is %d keer zo groot, het grootste dat past\n",
                 std::string(program).c_str(), request.scale, console->Scale());
  }
  return console;
}

std::unique_ptr<platform::PixelConsole> StartPixelTerminal(const WindowRequest& request, std::string_view program) {
  platform::PixelTerminalOptions options;
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, options.glyphs, message)) {
    Tell(program, message);
    return nullptr;
  }
  char form[16] = {};
  int width = 0, height = 0;
  // The width 15 leaves room in form for the closing zero. "kitty,9,18" fills all three fields;
  // "kitty,9" converts only two and is refused.
  if (std::sscanf(request.inTerminal.c_str(), "%15[a-z],%d,%d", form, &width, &height) != 3) {
    Tell(program, "--in-terminal wil VORM,BREEDTE,HOOGTE");
    return nullptr;
  }
  // Only the exact word kitty selects Kitty; every other word that got through the scan selects
  // Sixel.
  options.pictures.form = std::string(form) == "kitty" ? platform::PictureForm::Kitty : platform::PictureForm::Sixel;
  options.pictures.cellWidth = width;
  options.pictures.cellHeight = height;
  options.monochrome = platform::NoColorAsked();
  std::unique_ptr<platform::PixelConsole> console = platform::OpenPixelTerminal(options, message);
  // A failed open is told here, and the null console then goes back to the caller.
  if (!console) Tell(program, message);
  return console;
}

}  // namespace hosts
