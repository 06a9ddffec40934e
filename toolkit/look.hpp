// The look the disk's full-screen programs share, so that the menu and the
// articles it opens in the viewer read as one program: the colour set for a
// colour display and its monochrome twin, the window options (shadows where
// a window leaves room, windows that grow at 3 ms a step without a sound,
// Ctrl-C as the key code 0), and the screen's size (80 columns, every row of
// the display, at least 24; a notice while the display is smaller). Each
// program takes them from here and keeps only what is its own (which field
// of the set it uses for what).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "toolkit/toolkit.hpp"

namespace toolkit {

// The attributes of one look, by what they colour.
struct ColourSet {
  std::uint8_t title;   // window titles and the bottom bar: status line, messages, prompts
  std::uint8_t frame;   // window frames and the bands across a window
  std::uint8_t marked;  // what stands out: a search hit, the chosen entry of a list
  std::uint8_t text;    // text and window interiors
  std::uint8_t shadow;  // window shadows
};

// Bright white on blue, light red on blue, bright white on red, yellow on
// cyan; the shadow light grey on black.
constexpr ColourSet kColourSet{0x1F, 0x1C, 0x4F, 0x3E, 0x07};
// Reverse video, bright white on black, reverse, light grey on black; the
// shadow reverse.
constexpr ColourSet kMonochromeSet{0x70, 0x0F, 0x70, 0x07, 0x70};

// True on a black-and-white display: video mode 2 or 7 and no Hercules
// InColor card (kind 3), which shows colours in mode 7.
bool MonochromeDisplay(const Toolkit& tk);
// The set for tk's display, and tk made to show it unchanged: shadows in its
// shadow colour, no mapping of colour attributes to monochrome ones.
const ColourSet& UseDisplayColours(Toolkit& tk);
// The window options of the look, then the display detected anew
// (ReinitScreen).
void SetWindowOptions(Toolkit& tk);

// The least display the look's screen needs, and what stands on a smaller one.
constexpr int kLookColumns = 80;
constexpr int kLookMinRows = 24;
constexpr std::string_view kTooSmallNotice = "Venster te klein: minstens 80 x 24 nodig";
// tk follows the display's rows within those limits (Toolkit::FollowDisplaySize);
// onResize draws the program's screen anew.
void FollowLookSize(Toolkit& tk, std::function<void()> onResize);

}  // namespace toolkit
