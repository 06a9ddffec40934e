// The picture drawn at its place in the window's pixels, by the CPU and only
// where it changed: square dots at a whole multiple copied dot by dot (or
// sampled, where the window is smaller than the picture), or the 4:3 shape
// as a whole-multiple enlargement smoothed down to its place (each window
// pixel blended from the nearest two of that enlargement across and down,
// as a GPU's linear filter does). An area of the picture maps to the window
// pixels that depend on it, so a few changed cells cost a few window pixels.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/pixels/rasterizer.hpp"
#include "platform/window/picture_placement.hpp"

namespace platform {

class PictureScaler {
 public:
  // The picture of width x height shown at place (placement.hpp), smoothed
  // (the 4:3 shape) or dot by dot.
  PictureScaler(int width, int height, const Placement& place, bool smooth);

  const Placement& Place() const { return place_; }
  // The window pixels (a rectangle of the window, not of the place) that
  // show area of the picture; empty (width 0) when none does.
  PixelArea Target(const PixelArea& area) const;
  // Draws the window pixels of target (from Target) from picture (0xAARRGGBB,
  // the whole picture, row-major) into window, pitch pixels a row.
  void Draw(const std::uint32_t* picture, const PixelArea& target, std::uint32_t* window, int pitch) const;

 private:
  // For each window pixel along one direction of the place: the two picture
  // pixels it is made of and the second one's weight (0-256), and the last
  // picture pixel it depends on (the second where it weighs, else the first).
  struct Taps {
    std::vector<int> first, second, weight, last;
    bool blends = false;  // some pixel is a blend of two
  };
  static Taps MakeTaps(int pictureSize, int placeSize, int prescale, bool smooth);
  // The window pixels (from, to; in the place) that depend on picture pixels from .. to.
  static std::pair<int, int> Span(const Taps& taps, int from, int to);

  int width_;
  Placement place_;
  Taps across_, down_;
};

}  // namespace platform
