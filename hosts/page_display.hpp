// The page as the display of a whole disk in one process: its console;
// Ctrl-C ends all at once where the session asks for it. The page names the
// disk itself, so the programs' titles are not shown.
#pragma once

#include <string>

#include "platform/web/web_console.hpp"
#include "session/display.hpp"

namespace hosts {

class PageDisplay final : public session::Display {
 public:
  explicit PageDisplay(platform::WebConsole& console) : console_(console) {}

  platform::Console& Screen() override { return console_; }
  void SetTitle(const std::string&) override {}
  void SetBreakEnds(bool ends) override { console_.SetBreakEnds(ends); }

 private:
  platform::WebConsole& console_;
};

}  // namespace hosts
