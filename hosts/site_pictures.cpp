// The pictures: the rasterizer's image of the cells, with no cursor (a
// picture is no running screen). A disk's thumbnail is its first screen, or
// for a disk without an intro that lists an ANSI picture, that picture as
// the art view shows it first. The site's icon is the programs' own at
// 32 x 32 (drawn with the desktop's files, installed beside qel or in the
// build folder); where that is missing (a qel built without the window),
// the letter Q of the font in bright white on the blue of the magazine's
// title panel, each dot doubled, in a 32 x 32 square.
#include "hosts/site_pictures.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "launcher/module_choice.hpp"
#include "platform/pixel_files/png_file.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/text/dos_files.hpp"
#include "session/first_screen.hpp"

namespace hosts {

namespace {

constexpr int kIconSize = 32;
constexpr std::size_t kLargestIcon = 1 << 20;
constexpr std::uint8_t kIconAttribute = 0x1F;

}  // namespace

std::vector<std::uint8_t> ScreenPng(const platform::VideoMemory& cells, const platform::GlyphBitmap& glyphs) {
  platform::VideoMemory shown = cells;
  shown.SetCursorVisible(false);
  platform::Rasterizer rasterizer(glyphs, false);
  (void)rasterizer.Update(shown, 0);
  return platform::PngBytes(rasterizer.Pixels(), rasterizer.Width(), rasterizer.Height(), rasterizer.Order());
}

platform::VideoMemory DiskPictureScreen(const std::string& folder) {
  if (!launcher::HasIntroFiles(folder)) {
    if (std::optional<platform::VideoMemory> picture = session::FirstPictureScreen(folder)) return std::move(*picture);
  }
  return session::DiskFirstScreen(folder);
}

std::vector<std::uint8_t> SitePictures::Thumbnail(const std::string& folder) {
  return ScreenPng(DiskPictureScreen(folder), glyphs_);
}

std::vector<std::uint8_t> SitePictures::Favicon() {
  const std::string own = platform::ExecutableDirectory();
  for (const std::string& path : {platform::JoinPath(own, QEL_ICON_FROM_LIBEXEC),
                                  platform::JoinPath(own, "share/icons/hicolor/32x32/apps/qel.png")}) {
    std::vector<std::uint8_t> icon(kLargestIcon);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    const ssize_t n = platform::ReadFully(fd, icon.data(), icon.size());
    close(fd);
    if (n > 8 && n < static_cast<ssize_t>(icon.size()) && std::memcmp(icon.data(), "\x89PNG", 4) == 0) {
      icon.resize(static_cast<std::size_t>(n));
      return icon;
    }
  }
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

}  // namespace hosts
