// The floppy stands in rows 4-18, columns 6-31 of the opening picture: a
// frame of blocks (a lower half block row on top, full blocks at the sides,
// an upper half block row below) round the label and the shutter. Its
// outline is the frame's yellow dots, so it follows the font's half blocks.
#include "desktop/floppy_icon.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/pc/palette.hpp"
#include "platform/pc/video_memory.hpp"
#include "platform/pixels/rasterizer.hpp"

namespace desktop {

namespace {

constexpr int kTop = 4, kBottom = 18, kLeft = 6, kRight = 31;
// The opening picture's colours: yellow (14) on blue (1).
constexpr std::uint8_t kPictureAttribute = 0x1E;

// The picture's lines, each without its line end (CR LF, or a lone LF).
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// The floppy's cells on a screen of their own, blanks where a line is short.
platform::VideoMemory FloppyCells(const std::vector<std::string_view>& lines) {
  platform::VideoMemory cells(kBottom - kTop + 1, kRight - kLeft + 1);
  cells.Fill(1, 1, cells.Rows(), cells.Columns(), platform::Cell{' ', kPictureAttribute});
  cells.SetCursorVisible(false);
  for (int row = kTop; row <= kBottom; ++row) {
    const std::string_view line = lines[static_cast<std::size_t>(row - 1)];
    for (int column = kLeft; column <= kRight && column <= static_cast<int>(line.size()); ++column) {
      cells.At(row - kTop + 1, column - kLeft + 1).ch = static_cast<std::uint8_t>(line[static_cast<std::size_t>(column - 1)]);
    }
  }
  return cells;
}

struct Box {
  int left, top, right, bottom;  // inclusive
};

// The smallest box round the dots drawn in the foreground colour.
std::optional<Box> ForegroundBox(const platform::Rasterizer& image) {
  const std::uint32_t yellow = platform::PackPixel(platform::kVgaPalette[kPictureAttribute & 0x0F], image.Order());
  std::optional<Box> box;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Pixel(x, y) != yellow) continue;
      if (!box) box = Box{x, y, x, y};
      box = Box{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x), std::max(box->bottom, y)};
    }
  }
  return box;
}

}  // namespace

std::optional<Picture> FloppyIcon(std::string_view openingPicture, const platform::GlyphBitmap& glyphs) {
  const std::vector<std::string_view> lines = Lines(openingPicture);
  if (static_cast<int>(lines.size()) < kBottom) return std::nullopt;
  platform::Rasterizer image(glyphs, false);
  (void)image.Update(FloppyCells(lines), 0);
  const std::optional<Box> box = ForegroundBox(image);
  if (!box) return std::nullopt;
  const int width = box->right - box->left + 1;
  const int height = box->bottom - box->top + 1;
  if (width > kIconSize || height > kIconSize) return std::nullopt;
  Picture icon{kIconSize, kIconSize, std::vector<std::uint32_t>(kIconSize * kIconSize, 0)};
  const int left = (kIconSize - width) / 2;
  const int top = (kIconSize - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      icon.pixels[static_cast<std::size_t>((top + y) * kIconSize + left + x)] = image.Pixel(box->left + x, box->top + y);
    }
  }
  return icon;
}

}  // namespace desktop
