// The pictures: the rasterizer's image of the cells, with no cursor (a
// picture is no running screen); the icon is the letter Q of the font in
// bright white on the blue of the magazine's title panel, each dot doubled,
// in a 32 x 32 square.
#include "apps/site_pictures.hpp"

#include "platform/pixel_files/png_file.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "session/first_screen.hpp"

namespace apps {

namespace {

constexpr int kIconSize = 32;
constexpr std::uint8_t kIconAttribute = 0x1F;

}  // namespace

std::vector<std::uint8_t> ScreenPng(const platform::VideoMemory& cells, const platform::GlyphBitmap& glyphs) {
  platform::VideoMemory shown = cells;
  shown.SetCursorVisible(false);
  platform::Rasterizer rasterizer(glyphs, false);
  (void)rasterizer.Update(shown, 0);
  return platform::PngBytes(rasterizer.Pixels(), rasterizer.Width(), rasterizer.Height(), rasterizer.Order());
}

std::vector<std::uint8_t> SitePictures::Thumbnail(const std::string& folder) {
  return ScreenPng(session::DiskFirstScreen(folder), glyphs_);
}

std::vector<std::uint8_t> SitePictures::Favicon() {
  platform::VideoMemory cell(1, 1);
  cell.At(1, 1) = platform::Cell{'Q', kIconAttribute};
  cell.SetCursorVisible(false);
  platform::Rasterizer rasterizer(glyphs_, false);
  (void)rasterizer.Update(cell, 0);
  const std::uint32_t background = rasterizer.Pixel(0, 0);
  std::vector<std::uint32_t> icon(kIconSize * kIconSize, background);
  const int left = (kIconSize - 2 * rasterizer.Width()) / 2;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < 2 * rasterizer.Width(); ++x) {
      icon[static_cast<std::size_t>(y * kIconSize + left + x)] = rasterizer.Pixel(x / 2, y / 2);
    }
  }
  return platform::PngBytes(icon, kIconSize, kIconSize, rasterizer.Order());
}

}  // namespace apps
