// Where the picture goes in a window of any size, and the window's size at
// the start, as tables of cases.
#include "platform/window/picture_placement.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Aspect;

TEST(PicturePlacement, CentredAtTheLargestWholeMultipleOrSmoothedTo43) {
  struct Case {
    int areaWidth, areaHeight;
    Aspect aspect;
    int x, y, width, height, prescale;
  };
  // Spare room is split evenly and halves round down: 1600 x 900 holds 720 x 400 twice, leaving
  // 160 and 100, so x is 80 and y 50. In 4:3, 1000 x 400 gives width 533, height 399 and x 233.
  const Case cases[] = {
      {720, 400, Aspect::Square, 0, 0, 720, 400, 1},
      {1600, 900, Aspect::Square, 80, 50, 1440, 800, 2},
      {2200, 1300, Aspect::Square, 20, 50, 2160, 1200, 1},   // 3 times
      {700, 400, Aspect::Square, 0, 6, 700, 388, 1},         // smaller than the picture: shrunk
      {720, 540, Aspect::FourThree, 0, 0, 720, 540, 2},
      {1920, 1080, Aspect::FourThree, 240, 0, 1440, 1080, 3},
      {1000, 400, Aspect::FourThree, 233, 0, 533, 399, 1},
  };
  for (const Case& c : cases) {
    const platform::Placement p = platform::PlacePicture(c.areaWidth, c.areaHeight, 720, 400, c.aspect);
    EXPECT_EQ(p.x, c.x) << c.areaWidth << " x " << c.areaHeight;
    EXPECT_EQ(p.y, c.y) << c.areaWidth << " x " << c.areaHeight;
    EXPECT_EQ(p.width, c.width) << c.areaWidth << " x " << c.areaHeight;
    EXPECT_EQ(p.height, c.height) << c.areaWidth << " x " << c.areaHeight;
    // The last number of a Square row is not compared. In the 4:3 rows it equals height / 400
    // rounded up: 1080 / 400 = 2.7 gives 3.
    if (c.aspect == Aspect::FourThree) {
      EXPECT_EQ(p.prescale, c.prescale) << c.areaWidth << " x " << c.areaHeight;
    }
  }
}

TEST(PicturePlacement, TheWindowStartsAtTheLargestScaleThatFits) {
  // The tighter direction decides: 1920 / 720 is 2.67 and 1016 / 400 is 2.54, so 2.
  EXPECT_EQ(platform::LargestScale(1920, 1016, 720, 400, Aspect::Square), 2);
  EXPECT_EQ(platform::LargestScale(3840, 2096, 720, 400, Aspect::Square), 5);
  // In 4:3 one step is 540 high, not 400, and 1016 holds that once.
  EXPECT_EQ(platform::LargestScale(1920, 1016, 720, 400, Aspect::FourThree), 1);
  EXPECT_EQ(platform::LargestScale(640, 480, 720, 400, Aspect::Square), 1) << "never below 1";
  int width = 0;
  int height = 0;
  platform::WindowSizeFor(2, 720, 400, Aspect::FourThree, width, height);
  EXPECT_EQ(width, 1440);
  EXPECT_EQ(height, 1080);
}

}  // namespace
