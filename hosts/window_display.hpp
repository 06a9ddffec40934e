// The window as the display of a whole disk in one process: the window
// console with its title and Ctrl-C rule; and the PC's pixels in the
// terminal as that display.
#pragma once

#include <string>

#include "platform/window/window_console.hpp"
#include "session/display.hpp"

namespace hosts {

class WindowDisplay final : public session::Display {
 public:
  explicit WindowDisplay(platform::WindowConsole& console) : console_(console) {}

  platform::Console& Screen() override { return console_; }
  void SetTitle(const std::string& title) override { console_.SetTitle(title); }
  void SetBreakEnds(bool ends) override { console_.SetBreakEnds(ends); }

 private:
  platform::WindowConsole& console_;
};

// The PC's pixels in the terminal as the display of a whole disk: no title to set.
class PixelTerminalDisplay final : public session::Display {
 public:
  explicit PixelTerminalDisplay(platform::PixelConsole& console) : console_(console) {}

  platform::Console& Screen() override { return console_; }
  void SetTitle(const std::string&) override {}
  void SetBreakEnds(bool ends) override { console_.SetBreakEnds(ends); }

 private:
  platform::PixelConsole& console_;
};

}  // namespace hosts
