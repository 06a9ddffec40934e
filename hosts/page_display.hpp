// The page as the display of a whole disk in one process: its console, and
// the tidying that Ctrl-C does first where the session lets it end all at
// once. The page names the disk itself, so the programs' titles are not
// shown.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/web/web_console.hpp"
#include "session/display.hpp"

namespace hosts {

class PageDisplay final : public session::Display {
 public:
  void Attach(platform::WebConsole& console) { console_ = &console; }
  void TidyUp() {
    if (tidy_) tidy_();
  }

  platform::Console& Screen() override { return *console_; }
  void SetTitle(const std::string&) override {}
  void SetBreakEnds(bool ends) override { console_->SetBreakEnds(ends); }
  void SetTidyUp(std::function<void()> tidy) override { tidy_ = std::move(tidy); }

 private:
  platform::WebConsole* console_ = nullptr;
  std::function<void()> tidy_;
};

}  // namespace hosts
