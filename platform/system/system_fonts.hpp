// Where the system keeps the font the programs draw the PC's characters
// with, read at run time and never copied into the project: the IBM VGA's
// own 8 x 16 font as Debian's fonts-pc installs it (a TrueType font made from
// the ROM, CC BY-SA 4.0), for the window and for the web page alike.
#pragma once

namespace platform {

inline constexpr const char* kVgaFontFile = "/usr/share/fonts/pc/Px_IBM_VGA8.ttf";

}  // namespace platform
