// Test support: a PNG file read back as packed pixels (0xAARRGGBB), to
// compare what a program saved with what it showed.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// The pixels of the PNG at path, with its size; empty when it cannot be read.
inline std::vector<std::uint32_t> ReadPng(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
  image.format = PNG_FORMAT_BGRA;  // B, G, R, A in memory: 0xAARRGGBB on a little-endian machine
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  return pixels;
}

}  // namespace test_support
