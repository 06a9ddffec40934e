// The console in a window of its own (SDL2): video memory shown pixel for
// pixel as a VGA showed it (the rasterizer's 720 x 400 picture for 80 x 25),
// scaled with square pixels or to 4:3 and centred, keys read from the
// keyboard's scan codes, the bell through the speaker's tone.
//
// The window's own keys (key_translation.hpp) save a screenshot as a PNG in
// a folder given at opening, put the screen's text on the clipboard and
// toggle full screen. Closing the window, Ctrl-C where it stops the program,
// and a terminating signal (SIGTERM, SIGHUP, SIGINT) end the program: the
// window is closed and DisplayEnded thrown to the host that opened it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixels/pixel_console.hpp"
#include "platform/window/picture_placement.hpp"

namespace platform {

class WindowConsole;

// The time a window keeps, and how its waits for events pass: the system's
// clock and SDL's own wait, unless a test gives its own (a virtual clock
// moved on at each wait, its script run there), so that a whole disk runs in
// the window without waiting real seconds.
class WindowTime {
 public:
  virtual ~WindowTime() = default;
  virtual Clock& Time() = 0;
  // Lets up to ms pass (0: none), or less once SDL holds an event for window.
  virtual void Wait(WindowConsole& window, int ms) = 0;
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
  // The window's time; null: the system's.
  WindowTime* time = nullptr;
};

class WindowConsole : public PixelConsole {
 public:
  // The title of the window from now on; what the program names as shown
  // (Console::NameShown) follows it, until the next title.
  virtual void SetTitle(const std::string& title) = 0;
  // The picture as the window shows it now, read back from the window's
  // own pixels at its place (packed 0xAARRGGBB), with its size.
  virtual std::vector<std::uint32_t> ReadBack(int& width, int& height) = 0;
  // The rasterizer's picture of what was presented last (0xAARRGGBB).
  std::vector<std::uint32_t> Picture(int& width, int& height) const;
  // Saves the screenshot a PrtSc saves; its path, or empty (reason in error).
  virtual std::string SaveScreenshot(std::string& error) = 0;
  // The whole multiple the window opened at (options.scale, or less where
  // that did not fit the screen).
  virtual int Scale() const = 0;

 protected:
  using PixelConsole::PixelConsole;
};

// Opens the window; null with a Dutch reason in error when there is no
// graphical display to open it on.
std::unique_ptr<WindowConsole> OpenWindow(WindowOptions options, std::string& error);

}  // namespace platform
