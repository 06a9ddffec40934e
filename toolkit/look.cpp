// The shared look: which colour set a display gets, and the window options.
#include "toolkit/look.hpp"

#include <string>
#include <utility>

namespace toolkit {

namespace {

// Sorts displays into monochrome and colour by the mode the toolkit last detected, and writes the
// matching shadow colour and window options into tk.settings. UseDisplayColours reads that stored
// mode without detecting again, whereas SetWindowOptions ends with a fresh detection.
constexpr int kGrowDelayMs = 3;
constexpr int kBlackAndWhiteMode = 2;
constexpr int kMonochromeMode = 7;
constexpr int kHerculesInColor = 3;

}  // namespace

bool MonochromeDisplay(const Toolkit& tk) {
  const int mode = tk.VideoMode();
  return (mode == kBlackAndWhiteMode || mode == kMonochromeMode) && tk.HerculesKind() != kHerculesInColor;
}

const ColourSet& UseDisplayColours(Toolkit& tk) {
  const ColourSet& set = MonochromeDisplay(tk) ? kMonochromeSet : kColourSet;
  tk.settings.ShadowColour = set.shadow;
  // The set already suits the display, so DisplayAttribute must pass its bytes through unmapped.
  tk.settings.MapMonoColours = false;
  return set;
}

void SetWindowOptions(Toolkit& tk) {
  Settings& s = tk.settings;
  s.UseBiosScroll = false;
  s.BreakCheck = false;
  s.WindowShadows = true;
  s.GrowWindows = true;
  s.GrowDelay = kGrowDelayMs;
  s.GrowSound = false;
  s.DetectMultitasker = true;
  tk.ReinitScreen();
}

void FollowLookSize(Toolkit& tk, std::function<void()> onResize) {
  tk.FollowDisplaySize(kLookMinRows, kLookColumns, std::string(kTooSmallNotice), std::move(onResize));
}

}  // namespace toolkit
