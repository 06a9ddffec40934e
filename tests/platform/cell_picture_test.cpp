// Tall pictures: cells drawn band by band hold, pixel for pixel, what the
// rasterizer draws of the same cells at once (9-dot and 8-dot cells, iCE
// colours); and a PNG written row by row reads back row for row, also past
// libpng's usual million rows, with its failures told.
#include "platform/pixels/cell_picture.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/pc/video_memory.hpp"
#include "platform/pixel_files/png_rows.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "tests/support/png_rows_reading.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

using platform::Cell;

// A font whose every glyph differs in every dot row and uses its 8th column.
platform::GlyphBitmap PatternFont() {
  platform::GlyphBitmap glyphs;
  for (int b = 1; b < 256; ++b) {
    for (int r = 0; r < 16; ++r)
      glyphs.Row(static_cast<unsigned char>(b), r) = static_cast<std::uint8_t>(b * 29 + r * 7 + 1);
  }
  return glyphs;
}

// rows rows of 10 cells: every byte and attribute comes by, line drawing and blink among them.
std::vector<Cell> Cells(int rows) {
  std::vector<Cell> cells;
  for (int i = 0; i < rows * 10; ++i)
    cells.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)});
  return cells;
}

std::vector<std::uint8_t> Drawn(const platform::GlyphBitmap& glyphs, const std::vector<Cell>& cells,
                                const platform::CellPictureShape& shape) {
  std::vector<std::uint8_t> pixels;
  EXPECT_TRUE(platform::DrawCellPicture(
      glyphs, shape,
      [&](int row) { return std::span<const Cell>(cells).subspan(static_cast<std::size_t>(row - 1) * 10, 10); },
      [&](std::span<const std::uint8_t> indices) {
        pixels.insert(pixels.end(), indices.begin(), indices.end());
        return true;
      }));
  return pixels;
}

TEST(CellPicture, BandByBandAsTheRasterizerDrawsItAtOnce) {
  const platform::GlyphBitmap glyphs = PatternFont();
  const int rows = 150;  // more than two bands, the last one shorter
  const std::vector<Cell> cells = Cells(rows);
  for (const bool bright : {false, true}) {
    platform::VideoMemory video(rows, 10);
    video.SetCursorVisible(false);
    video.SetBrightBackgrounds(bright);
    std::copy(cells.begin(), cells.end(), &video.At(1, 1));
    platform::Rasterizer rasterizer(glyphs, false);
    rasterizer.Update(video, 0);
    const platform::CellPictureShape shape{rows, 10, bright, false};
    ASSERT_EQ(platform::PictureWidth(shape), rasterizer.Width());
    ASSERT_EQ(platform::PictureHeight(shape), rasterizer.Height());
    const std::vector<std::uint8_t> nine = Drawn(glyphs, cells, shape);
    const std::vector<std::uint8_t> eight = Drawn(glyphs, cells, {rows, 10, bright, true});
    ASSERT_EQ(nine.size(), rasterizer.Pixels().size());
    ASSERT_EQ(eight.size(), static_cast<std::size_t>(80 * rasterizer.Height()));
    for (int y = 0; y < rasterizer.Height(); ++y) {
      for (int x = 0; x < rasterizer.Width(); ++x) {
        const std::uint32_t want = rasterizer.Pixel(x, y);
        const auto at = static_cast<std::size_t>(y * rasterizer.Width() + x);
        ASSERT_EQ(platform::PackPixel(platform::kVgaPalette[nine[at]], platform::PixelOrder::Argb), want)
            << "cell row " << y / 16 + 1 << ", column " << x / 9 + 1 << (bright ? ", bright backgrounds" : "");
        if (x % 9 == 8) continue;  // the 9th column is no 8-dot cell's
        const auto eightAt = static_cast<std::size_t>(y * 80 + x / 9 * 8 + x % 9);
        ASSERT_EQ(eight[eightAt], nine[at]) << "8-dot cells: row " << y << ", x " << x;
      }
    }
  }
}

TEST(PngRows, ATallPictureReadsBackRowForRow) {
  test_support::ScratchDir scratch;
  const std::string path = scratch.File("hoog.png");
  const int height = 1'100'000;  // past libpng's million rows
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  {
    platform::PngRowWriter png(fd, 5, height, platform::kVgaPalette);
    ASSERT_FALSE(png.Failed());
    std::vector<std::uint8_t> row(5);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 5; ++x) row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>((x + y) % 16);
      ASSERT_TRUE(png.WriteRow(row));
    }
    EXPECT_EQ(png.Finish(), 0);
  }
  close(fd);
  test_support::PngShape shape;
  int wrong = 0;
  ASSERT_TRUE(test_support::ReadPngRows(path, shape, [&](int y, const std::vector<std::uint8_t>& indices) {
    for (int x = 0; x < 5; ++x) wrong += indices[static_cast<std::size_t>(x)] != (x + y) % 16 ? 1 : 0;
  }));
  EXPECT_EQ(shape.width, 5);
  EXPECT_EQ(shape.height, height);
  EXPECT_EQ(wrong, 0);
  ASSERT_EQ(shape.palette.size(), 16u);
  EXPECT_EQ(shape.palette[6].g, 0x55);  // brown
}

TEST(PngRows, FailuresAreToldNotPassedOver) {
  test_support::ScratchDir scratch;
  const std::vector<std::uint8_t> row(4, 1);
  {
    const int fd = open(scratch.File("kort.png").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    platform::PngRowWriter png(fd, 4, 3, platform::kVgaPalette);
    EXPECT_TRUE(png.WriteRow(row));
    EXPECT_EQ(png.Finish(), EINVAL) << "rows missing";
    close(fd);
  }
  {
    const int fd = open(scratch.File("dicht.png").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    platform::PngRowWriter png(fd, 4, 1, platform::kVgaPalette);
    (void)png.WriteRow(row);
    EXPECT_EQ(png.Finish(), EBADF) << "a descriptor that takes no writes";
    close(fd);
  }
  platform::PngRowWriter empty(-1, 0, 1, platform::kVgaPalette);
  EXPECT_TRUE(empty.Failed());
}

}  // namespace
