// kitty's images of the picture's rows, moved where rows moved.
#include "platform/terminal_pixels/kitty_rows.hpp"

#include <algorithm>

#include "platform/pixels/vga_timing.hpp"
#include "platform/terminal_pixels/terminal_images.hpp"

namespace platform {

namespace {

// FNV-1a over the row's pixels.
std::uint64_t RowPixels(const Rasterizer& picture, int row) {
  std::uint64_t hash = 14695981039346656037ull;
  for (int y = (row - 1) * kCellHeight; y < row * kCellHeight && y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      hash = (hash ^ picture.Pixel(x, y)) * 1099511628211ull;
    }
  }
  return hash;
}

}  // namespace

std::string KittyRows::Put(const Rasterizer& picture, RowRange changed, int scale, int cellHeight,
                           const TerminalCapabilities& caps) {
  const int rowCount = picture.Height() / kCellHeight;
  if (static_cast<int>(rows_.size()) != rowCount + 1) rows_.assign(static_cast<std::size_t>(rowCount + 1), Shown{});
  if (changed.Empty()) return {};
  const std::vector<Shown> before = rows_;
  std::vector<bool> taken(before.size(), false);
  std::string out;
  for (int row = changed.first; row <= changed.last && row <= rowCount; ++row) {
    const std::uint64_t pixels = RowPixels(picture, row);
    const auto index = static_cast<std::size_t>(row);
    if (before[index].id != 0 && before[index].pixels == pixels && !taken[index]) {
      taken[index] = true;  // shown as it is
      continue;
    }
    // A row of this frame's that showed these pixels gives its image.
    std::size_t from = 0;
    for (int other = changed.first; other <= changed.last && other <= rowCount && from == 0; ++other) {
      const auto o = static_cast<std::size_t>(other);
      if (!taken[o] && before[o].id != 0 && before[o].pixels == pixels) from = o;
    }
    const int top = (row - 1) * kCellHeight * scale;
    out += caps.MoveTo(top / cellHeight, 0);
    if (from != 0) {
      taken[from] = true;
      rows_[index] = before[from];
      out += KittyPlace(rows_[index].id, top % cellHeight);
    } else {
      rows_[index] = {pixels, nextId_++};
      out += KittyImage(picture, {scale, top, top + kCellHeight * scale}, top % cellHeight, rows_[index].id);
    }
  }
  // What the changed rows showed and no row shows now goes, with its data.
  for (int row = changed.first; row <= changed.last && row <= rowCount; ++row) {
    const auto index = static_cast<std::size_t>(row);
    if (before[index].id != 0 && !taken[index]) out += KittyDeleteImage(before[index].id);
  }
  return out;
}

std::string KittyRows::Forget() {
  std::fill(rows_.begin(), rows_.end(), Shown{});
  return KittyDeleteAll();
}

}  // namespace platform
