// The menu's colours: the viewer's own set, so the menu and the articles it
// opens look like one program (bright white on blue for titles and notices,
// light red on blue for the frame, yellow on cyan for the text, white on red
// for the chosen article), and its monochrome twin.
#pragma once

#include <cstdint>

namespace menu {

struct MenuColours {
  std::uint8_t status;  // window title and the notice on the bottom row
  std::uint8_t frame;   // frame and the bands across the window
  std::uint8_t found;   // the chosen article
  std::uint8_t text;    // everything else inside
};

constexpr MenuColours kColourSet{0x1F, 0x1C, 0x4F, 0x3E};
constexpr MenuColours kMonochromeSet{0x70, 0x0F, 0x70, 0x07};

}  // namespace menu
