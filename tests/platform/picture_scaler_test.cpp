// The window's scaling by the CPU: a window drawn once and then only where
// areas of the picture changed is the same as the window drawn whole from
// the new picture, at every kind of place (whole multiples, a window smaller
// than the picture, the smoothed 4:3 shape); a changed cell touches only the
// window pixels it is shown on, and dots are copied exactly at whole
// multiples.
#include "platform/window/picture_scaler.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using platform::Aspect;
using platform::PictureScaler;
using platform::PixelArea;

constexpr int kWidth = 720;
constexpr int kHeight = 400;

std::vector<std::uint32_t> RandomPicture(std::mt19937& random) {
  std::vector<std::uint32_t> picture(kWidth * kHeight);
  for (std::uint32_t& pixel : picture) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
  return picture;
}

// The window of areaWidth x areaHeight with the picture drawn whole.
std::vector<std::uint32_t> DrawnWhole(const PictureScaler& scaler, const std::vector<std::uint32_t>& picture,
                                      int areaWidth, int areaHeight) {
  std::vector<std::uint32_t> window(static_cast<std::size_t>(areaWidth * areaHeight), 0);
  const platform::Placement& place = scaler.Place();
  scaler.Draw(picture.data(), {place.x, place.y, place.width, place.height}, window.data(), areaWidth);
  return window;
}

TEST(PictureScaler, DrawingOnlyTheChangedAreasGivesTheWholeNewWindow) {
  struct Case {
    int areaWidth, areaHeight;
    Aspect aspect;
  };
  const Case cases[] = {{720, 400, Aspect::Square},  {1600, 900, Aspect::Square}, {2200, 1300, Aspect::Square},
                        {500, 300, Aspect::Square},  {720, 540, Aspect::FourThree}, {1920, 1080, Aspect::FourThree},
                        {1000, 400, Aspect::FourThree}};
  std::mt19937 random(1991);
  for (const Case& c : cases) {
    const platform::Placement place = platform::PlacePicture(c.areaWidth, c.areaHeight, kWidth, kHeight, c.aspect);
    const PictureScaler scaler(kWidth, kHeight, place, c.aspect == Aspect::FourThree);
    std::vector<std::uint32_t> picture = RandomPicture(random);
    std::vector<std::uint32_t> window = DrawnWhole(scaler, picture, c.areaWidth, c.areaHeight);
    // Cells far apart and a block, at the picture's edges too.
    const PixelArea changed[] = {{0, 0, 9, 16}, {711, 384, 9, 16}, {540, 16, 9, 16}, {99, 200, 54, 48}};
    for (const PixelArea& area : changed) {
      for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) picture[static_cast<std::size_t>(y * kWidth + x)] ^= 0x00A5C3E1u;
      }
      const PixelArea target = scaler.Target(area);
      ASSERT_GT(target.width, 0);
      scaler.Draw(picture.data(), target, window.data(), c.areaWidth);
    }
    EXPECT_EQ(window, DrawnWhole(scaler, picture, c.areaWidth, c.areaHeight))
        << c.areaWidth << " x " << c.areaHeight << (c.aspect == Aspect::FourThree ? " at 4:3" : "");
  }
}

TEST(PictureScaler, ACellIsShownOnItsOwnPixelsAndDotsAreCopiedExactly) {
  const platform::Placement place = platform::PlacePicture(1600, 900, kWidth, kHeight, Aspect::Square);
  const PictureScaler twice(kWidth, kHeight, place, false);
  EXPECT_EQ(twice.Target({540, 16, 9, 16}), (PixelArea{80 + 1080, 50 + 32, 18, 32})) << "twice the size, centred";
  std::mt19937 random(7);
  const std::vector<std::uint32_t> picture = RandomPicture(random);
  const std::vector<std::uint32_t> window = DrawnWhole(twice, picture, 1600, 900);
  for (int y = 0; y < 800; y += 7) {
    for (int x = 0; x < 1440; x += 5) {
      ASSERT_EQ(window[static_cast<std::size_t>((50 + y) * 1600 + 80 + x)], picture[static_cast<std::size_t>(y / 2 * kWidth + x / 2)]);
    }
  }
  // Smoothed, a cell reaches at most one window pixel past its own place.
  const platform::Placement fourThree = platform::PlacePicture(720, 540, kWidth, kHeight, Aspect::FourThree);
  const PictureScaler smoothed(kWidth, kHeight, fourThree, true);
  const PixelArea cell = smoothed.Target({540, 16, 9, 16});
  EXPECT_GE(cell.y, 16 * 540 / 400 - 1);
  EXPECT_LE(cell.y + cell.height, 32 * 540 / 400 + 2);
  EXPECT_LE(cell.width, 9 + 2);
}

}  // namespace
