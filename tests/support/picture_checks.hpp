// Test support for pictures: a hash to keep a golden picture as one number,
// the cell where two pictures first differ (9 x 16 dots a cell), and the
// picture written as a PNG for a person to look at when a check fails
// (into the build's test-pictures folder, else the temporary folder).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixel_files/png_file.hpp"
#include "platform/pixels/vga_timing.hpp"

namespace test_support {

// FNV-1a over the pixels' colours (alpha left out).
inline std::uint64_t PictureHash(const std::vector<std::uint32_t>& pixels) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (std::uint32_t pixel : pixels) {
    for (int shift = 0; shift < 24; shift += 8) {
      hash ^= (pixel >> shift) & 0xFF;
      hash *= 1099511628211ULL;
    }
  }
  return hash;
}

// "row R, column C (dot x, y): 0xRRGGBB instead of 0xRRGGBB" for the first
// pixel that differs, or empty when the pictures are alike.
inline std::string FirstDifference(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want,
                                   int width) {
  if (got.size() != want.size()) return "sizes differ: " + std::to_string(got.size()) + " against " + std::to_string(want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (((got[i] ^ want[i]) & 0xFFFFFF) == 0) continue;
    const int x = static_cast<int>(i) % width;
    const int y = static_cast<int>(i) / width;
    char text[160];
    std::snprintf(text, sizeof text, "row %d, column %d (dot %d, %d): 0x%06X instead of 0x%06X",
                  y / platform::kCellHeight + 1, x / platform::kCellWidth + 1, x % platform::kCellWidth,
                  y % platform::kCellHeight, got[i] & 0xFFFFFF, want[i] & 0xFFFFFF);
    return text;
  }
  return {};
}

// Writes the picture as NAME.png for inspection; its path.
inline std::string KeepPicture(const std::string& name, const std::vector<std::uint32_t>& pixels, int width, int height) {
#ifdef QEL_TEST_PICTURES_DIR
  const std::string folder = QEL_TEST_PICTURES_DIR;
#else
  const std::string folder = "/tmp";
#endif
  const std::string path = folder + "/" + name + ".png";
  std::remove(path.c_str());
  (void)platform::WritePng(path, pixels, width, height, platform::PixelOrder::Argb);
  return path;
}

}  // namespace test_support
