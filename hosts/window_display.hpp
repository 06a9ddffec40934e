// The window as the display of a whole disk in one process: the window
// console with its title and Ctrl-C rule, and the tidying (the private
// folder's removal) that closing it or a terminating signal does first.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/window/window_console.hpp"
#include "session/display.hpp"

namespace hosts {

class WindowDisplay final : public session::Display {
 public:
  // The end handler for the window's options: tidies up, then the window
  // ends the program in its own way (exit 130, or by the signal).
  std::function<void(platform::WindowEnd, int)> EndHandler() {
    return [this](platform::WindowEnd, int) {
      if (tidy_) tidy_();
    };
  }
  void Attach(platform::WindowConsole& console) { console_ = &console; }

  platform::Console& Screen() override { return *console_; }
  void SetTitle(const std::string& title) override { console_->SetTitle(title); }
  void SetBreakEnds(bool ends) override { console_->SetBreakEnds(ends); }
  void SetTidyUp(std::function<void()> tidy) override { tidy_ = std::move(tidy); }

 private:
  platform::WindowConsole* console_ = nullptr;
  std::function<void()> tidy_;
};

}  // namespace hosts
