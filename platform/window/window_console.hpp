// The console in a window of its own (SDL2): video memory shown pixel for
// pixel as a VGA showed it (the rasterizer's 720 x 400 picture for 80 x 25),
// scaled with square pixels or to 4:3 and centred, keys read from the
// keyboard's scan codes, the bell through the speaker's tone.
//
// The window's own keys (key_translation.hpp) save a screenshot as a PNG in
// a folder given at opening, put the screen's text on the clipboard and
// toggle full screen. Closing the window, Ctrl-C where it stops the program,
// and a terminating signal (SIGTERM, SIGHUP, SIGINT) end the program through
// its end handler, which must not return: by default the window is closed
// and the process exits with 130 (a signal: ends by that signal).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/pc/console.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/window/picture_placement.hpp"

namespace platform {

class WindowConsole;

// Why the window ends the program.
enum class WindowEnd {
  Closed,  // the window was closed
  Break,   // Ctrl-C while it stops the program
  Signal,  // a terminating signal (its number is passed along)
};

struct WindowOptions {
  std::string title;
  int rows = 25;
  int columns = 80;
  GlyphBitmap glyphs;
  bool monochrome = false;
  int scale = 0;  // 0, or more than fits: the largest that fits the screen
  Aspect aspect = Aspect::Square;
  // Where screenshots go, and the first part of their names.
  std::string screenshotFolder = ".";
  std::string screenshotPrefix = "qel";
  // true: Ctrl-C ends the program at once (the intro); false: it is key code 0.
  bool breakEnds = false;
  // Called instead of the default end; must not return.
  std::function<void(WindowEnd why, int signal)> onEnd;
  // Called whenever the console looks for a key and finds none, and when
  // the program sleeps on the console's clock (a test pushes its events and
  // reads the picture here).
  std::function<void(WindowConsole&)> onIdle;
  // The console's clock; null: the real one. A test's own clock goes on by a
  // millisecond at each look at the keyboard, as the headless console's does.
  Clock* clock = nullptr;
};

class WindowConsole : public Console {
 public:
  // The title of the window from now on.
  virtual void SetTitle(const std::string& title) = 0;
  // Whether Ctrl-C ends the program at once from now on (see WindowOptions).
  virtual void SetBreakEnds(bool ends) = 0;
  // Ends the program as closing the window does (the end handler).
  [[noreturn]] virtual void End(WindowEnd why, int signal = 0) = 0;
  // The picture as the window shows it now, read back from the window's
  // own pixels at its place (packed 0xAARRGGBB), with its size.
  virtual std::vector<std::uint32_t> ReadBack(int& width, int& height) = 0;
  // The rasterizer's picture of what was presented last (0xAARRGGBB).
  virtual std::vector<std::uint32_t> Picture(int& width, int& height) const = 0;
  // Saves the screenshot a PrtSc saves; its path, or empty (reason in error).
  virtual std::string SaveScreenshot(std::string& error) = 0;
  // The whole multiple the window opened at (options.scale, or less where
  // that did not fit the screen).
  virtual int Scale() const = 0;
};

// Opens the window; null with a Dutch reason in error when there is no
// graphical display to open it on.
std::unique_ptr<WindowConsole> OpenWindow(WindowOptions options, std::string& error);

}  // namespace platform
