// desktop_pictures: draws the pictures of the desktop's files at build time.
// desktop_pictures DISK FOLDER writes, from the disk in folder DISK (the
// sample disk), the icon in every size the hicolor theme asks for,
// FOLDER/icons/hicolor/NxN/apps/qel.png, and the screenshots of the
// AppStream metadata, FOLDER/qel/screenshots/titelscherm.png and menu.png,
// each replacing what an earlier run wrote. The font is the programs'
// default (fonts-pc's VGA font). Exit code 0, or 1 with one line saying
// what failed.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "desktop/floppy_icon.hpp"
#include "desktop/picture.hpp"
#include "desktop/screenshots.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/pixel_files/png_file.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/system/system_text.hpp"

namespace {

namespace fs = std::filesystem;

// The sizes of the hicolor theme's apps folders.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool Fail(const std::string& line) {
  std::fprintf(stderr, "desktop_pictures: %s\n", line.c_str());
  return false;
}

bool Write(const fs::path& path, const desktop::Picture& picture, platform::PngAlpha alpha) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  fs::remove(path, error);
  const int reason = platform::WritePng(path.string(), picture.pixels, picture.width, picture.height,
                                        platform::PixelOrder::Argb, alpha);
  return reason == 0 || Fail(path.string() + ": " + platform::ReasonText(reason));
}

bool WriteScreen(const fs::path& path, const std::optional<platform::VideoMemory>& screen,
                 const platform::GlyphBitmap& glyphs) {
  if (!screen) return Fail("the sample disk did not reach the screen of " + path.filename().string());
  platform::Rasterizer image(glyphs, false);
  (void)image.Update(*screen, 0);
  desktop::Picture picture{image.Width(), image.Height(), {image.Pixels().begin(), image.Pixels().end()}};
  return Write(path, picture, platform::PngAlpha::Dropped);
}

bool WriteIcons(const fs::path& folder, const std::string& disk, const platform::GlyphBitmap& glyphs) {
  std::ifstream file(fs::path(disk) / "R.ASC", std::ios::binary);
  const std::string picture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::optional<desktop::Picture> icon = desktop::FloppyIcon(picture, glyphs);
  if (!icon) return Fail(disk + "/R.ASC holds no floppy to draw the icon from");
  for (int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const desktop::Picture sized = size == icon->width ? *icon : desktop::ScaleDown(*icon, size, size);
    if (!Write(folder / "icons/hicolor" / name / "apps/qel.png", sized, platform::PngAlpha::Kept)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    Fail("usage: desktop_pictures DISK FOLDER");
    return 1;
  }
  const std::string disk = argv[1];
  const fs::path folder = argv[2];
  platform::GlyphBitmap glyphs;
  std::string message;
  if (!platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) {
    Fail(message);
    return 1;
  }
  const bool written = WriteIcons(folder, disk, glyphs) &&
                       WriteScreen(folder / "qel/screenshots/titelscherm.png", desktop::TitleScreen(disk), glyphs) &&
                       WriteScreen(folder / "qel/screenshots/menu.png", desktop::MenuScreen(disk), glyphs);
  return written ? 0 : 1;
}
