// The PC's pixels inside the terminal: a console on PixelConsole that puts
// the rasterizer's changed cell rows on the terminal as Sixel images or as
// kitty's graphics, in the terminal's alternate screen with its cursor
// hidden, the picture scaled by the largest whole multiple that keeps a PC
// cell (9 x 16 dots) within a terminal cell, from the terminal's top left.
// Keys come as in cells mode (TerminalInput); a resize draws everything
// again; the terminal is given back whatever ends the program (Release, a
// terminating signal, a stop by job control, which takes it again after).
#pragma once

#include <memory>
#include <string>

#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/pixel_console.hpp"
#include "platform/terminal/terminal_pictures.hpp"

namespace platform {

struct PixelTerminalOptions {
  TerminalPictures pictures;  // the form the terminal draws, and its cell size
  GlyphBitmap glyphs;
  bool monochrome = false;
  bool breakEnds = false;  // Ctrl-C ends the program at once (the intro's rule)
};

// The console on the controlling terminal (keys from standard input, or
// /dev/tty when that is no terminal; pictures to standard output); null
// with a Dutch reason in error when the terminal cannot be used for it.
std::unique_ptr<PixelConsole> OpenPixelTerminal(const PixelTerminalOptions& options, std::string& error);

// The scale of the picture on cells of cellWidth x cellHeight pixels.
int PictureScale(int cellWidth, int cellHeight);

}  // namespace platform
