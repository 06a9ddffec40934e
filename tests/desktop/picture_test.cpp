// The area-average: a flat area stays flat at any ratio, a see-through
// pixel lends no colour, and a pixel half covered by see-through ones is
// half see-through.
#include "desktop/picture.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0x000000FF;

desktop::Picture Flat(int width, int height, std::uint32_t pixel) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), pixel)};
}

TEST(ScaleDown, AFlatPictureStaysFlatAtEveryRatio) {
  for (int size : {16, 22, 24, 48, 128}) {
    const desktop::Picture out = desktop::ScaleDown(Flat(256, 256, 0xFF55AAFF), size, size);
    ASSERT_EQ(out.pixels.size(), static_cast<std::size_t>(size * size));
    for (std::uint32_t pixel : out.pixels) ASSERT_EQ(pixel, 0xFF55AAFFu) << size;
  }
}

TEST(ScaleDown, SeeThroughPixelsLendNoColourAndHalveTheAlpha) {
  // Left half red, right half see-through (blue with alpha 0), 4 x 1 to 1 x 1.
  const desktop::Picture half{4, 1, {kRed, kRed, kClear, kClear}};
  EXPECT_EQ(desktop::ScaleDown(half, 1, 1).At(0, 0), 0x80FF0000u);
  // Red beside opaque blue mixes; beside see-through only it stays see-through.
  const desktop::Picture mixed{2, 1, {kRed, kBlue}};
  EXPECT_EQ(desktop::ScaleDown(mixed, 1, 1).At(0, 0), 0xFF800080u);
  EXPECT_EQ(desktop::ScaleDown(desktop::Picture{2, 2, {kClear, kClear, kClear, kClear}}, 1, 1).At(0, 0), 0u);
}

TEST(ScaleDown, AThirdOfAPixelCountsAsAThird) {
  // 3 pixels to 2: the middle one is shared half and half.
  const desktop::Picture line{3, 1, {kRed, 0xFF00FF00, kBlue}};
  const desktop::Picture out = desktop::ScaleDown(line, 2, 1);
  EXPECT_EQ(out.At(0, 0), 0xFFAA5500u);  // red 2/3, green 1/3
  EXPECT_EQ(out.At(1, 0), 0xFF0055AAu);  // green 1/3, blue 2/3
}

}  // namespace
