// The placement arithmetic, in whole pixels.
#include "platform/window/picture_placement.hpp"

#include <algorithm>

namespace platform {

namespace {

// The height of a 4:3 picture of this width.
int FourThreeHeight(int width) { return width * 3 / 4; }

Placement Centred(int areaWidth, int areaHeight, int width, int height) {
  return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height, 1};
}

}  // namespace

Placement PlacePicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, Aspect aspect) {
  areaWidth = std::max(areaWidth, 1);
  areaHeight = std::max(areaHeight, 1);
  if (aspect == Aspect::Square) {
    const int scale = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
    if (scale >= 1) return Centred(areaWidth, areaHeight, pictureWidth * scale, pictureHeight * scale);
    // A window smaller than the picture: shrunk to fit, in its own proportions.
    const bool widthBinds = areaWidth * pictureHeight <= areaHeight * pictureWidth;
    const int width = widthBinds ? areaWidth : areaHeight * pictureWidth / pictureHeight;
    const int height = widthBinds ? areaWidth * pictureHeight / pictureWidth : areaHeight;
    return Centred(areaWidth, areaHeight, std::max(width, 1), std::max(height, 1));
  }
  const int width = std::min(areaWidth, areaHeight * 4 / 3);
  Placement placement = Centred(areaWidth, areaHeight, std::max(width, 1), std::max(FourThreeHeight(width), 1));
  // Enlarged to the first whole multiple at least as large in both
  // directions, so the smoothing only ever makes it smaller.
  const int across = (placement.width + pictureWidth - 1) / pictureWidth;
  const int down = (placement.height + pictureHeight - 1) / pictureHeight;
  placement.prescale = std::clamp(std::max(across, down), 1, 8);
  return placement;
}

void WindowSizeFor(int scale, int pictureWidth, int pictureHeight, Aspect aspect, int& width, int& height) {
  width = pictureWidth * scale;
  height = aspect == Aspect::Square ? pictureHeight * scale : FourThreeHeight(width);
}

int LargestScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, Aspect aspect) {
  int scale = 1;
  for (int next = 2; next <= 16; ++next) {
    int width = 0;
    int height = 0;
    WindowSizeFor(next, pictureWidth, pictureHeight, aspect, width, height);
    if (width > areaWidth || height > areaHeight) break;
    scale = next;
  }
  return scale;
}

}  // namespace platform
