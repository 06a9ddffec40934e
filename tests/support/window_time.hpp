// A window's time for tests: a virtual clock that moves on at once at each
// wait (by the wait's length, at least a millisecond, so a mere look at the
// keyboard lets it go on as the headless console's does), with the test's
// script run there: a person's keys pushed when the screen shows what they
// wait for, the picture read. No test waits real seconds for the window.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/window/window_console.hpp"

namespace test_support {

class ScriptedWindowTime final : public platform::WindowTime {
 public:
  explicit ScriptedWindowTime(std::function<void(platform::WindowConsole&)> script = {})
      : script_(std::move(script)) {}

  platform::Clock& Time() override { return clock_; }
  void Wait(platform::WindowConsole& window, int ms) override {
    clock_.Advance(static_cast<std::uint64_t>(std::max(ms, 1)));
    if (script_) script_(window);
  }

 private:
  std::function<void(platform::WindowConsole&)> script_;
  platform::VirtualClock clock_;
};

}  // namespace test_support
