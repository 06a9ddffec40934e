// Pixels of the VGA's 16 text colours (platform/pc/palette.hpp), packed
// 0xAARRGGBB unless a display asks for its own order, or as the colour's
// index in the palette for a picture written with one.
#pragma once

#include <cstdint>

#include "platform/pc/palette.hpp"

namespace platform {

// Where the channels of a packed 32-bit pixel lie.
enum class PixelOrder {
  Argb,  // 0xAARRGGBB (SDL's ARGB8888)
  Abgr,  // 0xAABBGGRR: R, G, B, A in memory on a little-endian machine (a canvas)
  Index,  // the colour's place in the VGA's palette, 0-15 (a PNG with a palette)
};

constexpr std::uint32_t PackPixel(Rgb c, PixelOrder order) {
  const std::uint32_t a = 0xFF000000u;
  if (order == PixelOrder::Index) {
    for (std::uint32_t i = 0; i < kVgaPalette.size(); ++i) {
      if (kVgaPalette[i].r == c.r && kVgaPalette[i].g == c.g && kVgaPalette[i].b == c.b) return i;
    }
    return 0;  // no colour of the palette: black
  }
  return order == PixelOrder::Argb ? a | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b
                                   : a | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;
}

// The channels of a pixel packed in order.
constexpr Rgb UnpackPixel(std::uint32_t pixel, PixelOrder order) {
  if (order == PixelOrder::Index) return kVgaPalette[pixel & 0x0F];
  const auto hi = static_cast<std::uint8_t>(pixel >> 16);
  const auto mid = static_cast<std::uint8_t>(pixel >> 8);
  const auto lo = static_cast<std::uint8_t>(pixel);
  return order == PixelOrder::Argb ? Rgb{hi, mid, lo} : Rgb{lo, mid, hi};
}

}  // namespace platform
