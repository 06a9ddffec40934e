// The rasterizer's picture as the two image forms terminals draw: Sixel
// (DEC's, in xterm -ti vt340, mlterm, konsole) and kitty's graphics
// protocol (kitty, konsole). Each takes a band of the picture, scaled by a
// whole multiple, as pixel rows of the scaled picture, so a band can start
// at a terminal cell's top wherever the picture's cell rows fall.
//
// Sixel: the colours the band uses defined once (the VGA's values in 1 %
// steps, the nearest, so 0xAA and 0x55 come back within a step), then six
// pixel rows at a time: the commonest colour over the whole width, then
// each other colour's run-length-encoded dots over it. kitty:
// the band's RGB compressed with zlib, in base64 pieces of 4096 bytes,
// shown at the cursor with a pixel offset in its cell, the cursor not moved,
// under an image id of its own (its one placement, id 1).
#pragma once

#include <cstdint>
#include <string>

#include "platform/pixels/rasterizer.hpp"

namespace platform {

// A band of the picture scaled scale times: pixel rows [top, bottom) of
// the scaled picture, its whole width.
struct PictureBand {
  int scale = 1;
  int top = 0, bottom = 0;
};

// The band as one Sixel image (DCS ... ST).
std::string SixelImage(const Rasterizer& picture, const PictureBand& band);
// The band as kitty graphics shown at the cursor, yOffset pixels down in
// its cell, as image id (1 and up) with placement 1.
std::string KittyImage(const Rasterizer& picture, const PictureBand& band, int yOffset, std::uint32_t id);
// kitty's commands: image id shown again at the cursor, yOffset pixels down
// (its one placement moved there); image id deleted with its data; every
// image on the screen deleted with its data.
std::string KittyPlace(std::uint32_t id, int yOffset);
std::string KittyDeleteImage(std::uint32_t id);
std::string KittyDeleteAll();

// The percentage (0-100) of a channel that the 1 % steps of Sixel register
// it best: the nearest, so a terminal's way back to 0-255 lands nearest.
int SixelPercent(std::uint8_t channel);

}  // namespace platform
