// The icon from the sample disk's opening picture, drawn with a font whose
// only glyphs are the blocks: the floppy's frame is its outline, centred on
// the icon, opaque inside and see-through outside; a picture without the
// floppy gives no icon.
#include "desktop/floppy_icon.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/pc/palette.hpp"
#include "platform/pixels/palette.hpp"

namespace {

platform::GlyphBitmap BlocksOnly() {
  platform::GlyphBitmap glyphs;
  for (int row = 0; row < platform::kGlyphHeight; ++row) {
    glyphs.Row(0xDB, row) = 0xFF;                // full block
    glyphs.Row(0xDC, row) = row >= 8 ? 0xFF : 0;  // lower half
    glyphs.Row(0xDF, row) = row < 8 ? 0xFF : 0;   // upper half
  }
  return glyphs;
}

std::string SamplePicture() {
  std::ifstream file(std::string(QEL_SAMPLE_DISK) + "/R.ASC", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FloppyIcon, TheFramesDotsAreTheOutlineCentredOnTheIcon) {
  const auto icon = desktop::FloppyIcon(SamplePicture(), BlocksOnly());
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->width, desktop::kIconSize);
  ASSERT_EQ(icon->height, desktop::kIconSize);
  const std::uint32_t yellow = platform::PackPixel(platform::kVgaPalette[14], platform::PixelOrder::Argb);
  const std::uint32_t blue = platform::PackPixel(platform::kVgaPalette[1], platform::PixelOrder::Argb);
  // 26 cells of 9 dots wide; 15 rows of 16 less the half blocks' empty halves.
  const int left = (256 - 234) / 2, top = (256 - 224) / 2, right = left + 233, bottom = top + 223;
  struct Case {
    int x, y;
    std::uint32_t pixel;
  };
  const Case cases[] = {
      {left, top, yellow},       {right, bottom, yellow},  {left - 1, top, 0},       {left, top - 1, 0},
      {right + 1, bottom, 0},    {right, bottom + 1, 0},   {0, 0, 0},                {255, 255, 0},
      {left + 9, top + 8, blue},  // inside the frame, where the font draws nothing
  };
  for (const Case& c : cases) EXPECT_EQ(icon->At(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

TEST(FloppyIcon, APictureWithoutTheFloppyGivesNone) {
  EXPECT_FALSE(desktop::FloppyIcon("", BlocksOnly()));
  EXPECT_FALSE(desktop::FloppyIcon(std::string(10, '\n'), BlocksOnly()));          // too few lines
  EXPECT_FALSE(desktop::FloppyIcon(std::string(24, '\n'), BlocksOnly()));          // nothing drawn
  EXPECT_TRUE(desktop::FloppyIcon(SamplePicture(), platform::GlyphBitmap{}) == std::nullopt);
}

}  // namespace
