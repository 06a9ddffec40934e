// Where the system keeps the font the programs draw the PC's characters
// with, read at run time and never copied into the project: the IBM VGA's
// own font as its 9-dot text modes drew it (the alternate 9 x 16 forms of
// 0, M, W, m and the rest), as Debian's fonts-pc installs it (a TrueType font
// made from the ROM, CC BY-SA 4.0), for the window, the web page and the
// page of the text out alike.
#pragma once

namespace platform {

inline constexpr const char* kVgaFontFile = "/usr/share/fonts/pc/Px_IBM_VGA9.ttf";

}  // namespace platform
