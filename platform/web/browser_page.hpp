// The page the player runs in, for the web console: the calls go to the
// object the page's script (player_page.js) sets up as Module.qelPage
// before the player starts. Built only for the web.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/web/page.hpp"

namespace platform {

class BrowserPage final : public Page {
 public:
  BrowserPage();

  void ShowAreas(std::span<const std::uint32_t> pixels, int width, std::span<const PixelArea> areas) override;
  void SetRowText(int row, std::string_view utf8) override;
  void Say(std::span<const std::string> lines) override;
  void Shown(const VideoMemory& video, std::uint64_t frame) override;
  bool TakeKeyEvent(PageKeyEvent& event) override;
  void Yield(std::uint64_t ms) override;
  std::uint64_t Milliseconds() override;
  double SecondsSinceMidnight() override;
  void Bell() override;
  void Ended(std::string_view why) override;

 private:
  bool wantsShown_;  // the page's script asked to be told what the canvas shows
  std::vector<std::uint32_t> packed_;  // the pixels of the areas shown last, one area after the other
};

}  // namespace platform
