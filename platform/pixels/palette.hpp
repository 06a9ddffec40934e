// The VGA's 16 text colours as its default palette set them (the DAC values
// 0, 0x2A and 0x3F of six bits, shown as 0x00, 0xAA and 0xFF), colour 6 being
// brown (#AA5500) and not dark yellow. Pixels are packed 0xAARRGGBB unless a
// display asks for its own order.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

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
