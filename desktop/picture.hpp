// A picture of the desktop's files: packed 0xAARRGGBB pixels, row-major,
// with an alpha that is not premultiplied (as PNG keeps it), and the
// area-average that makes the icon's smaller sizes from its largest.
#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width x height, 0xAARRGGBB

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The picture made smaller to width x height (neither larger than the
// original's): each new pixel the average of the area of the original it
// covers, colours weighed by their alpha, so a see-through pixel lends its
// colour to none of its neighbours.
Picture ScaleDown(const Picture& picture, int width, int height);

}  // namespace desktop
