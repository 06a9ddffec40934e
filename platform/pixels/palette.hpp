// Pixels of the VGA's 16 text colours (platform/pc/palette.hpp), packed
// 0xAARRGGBB unless a display asks for its own order.
#pragma once

#include <cstdint>

#include "platform/pc/palette.hpp"

namespace platform {

// Where the channels of a packed 32-bit pixel lie.
enum class PixelOrder {
  Argb,  // 0xAARRGGBB (SDL's ARGB8888)
  Abgr,  // 0xAABBGGRR: R, G, B, A in memory on a little-endian machine (a canvas)
};

constexpr std::uint32_t PackPixel(Rgb c, PixelOrder order) {
  const std::uint32_t a = 0xFF000000u;
  return order == PixelOrder::Argb ? a | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b
                                   : a | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;
}

// The channels of a pixel packed in order.
constexpr Rgb UnpackPixel(std::uint32_t pixel, PixelOrder order) {
  const auto hi = static_cast<std::uint8_t>(pixel >> 16);
  const auto mid = static_cast<std::uint8_t>(pixel >> 8);
  const auto lo = static_cast<std::uint8_t>(pixel);
  return order == PixelOrder::Argb ? Rgb{hi, mid, lo} : Rgb{lo, mid, hi};
}

}  // namespace platform
