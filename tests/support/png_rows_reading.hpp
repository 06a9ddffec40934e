// Test support: a palette PNG of any height read back row by row (libpng's
// full interface, its limit of a million rows raised, as the writer raises
// it): its size, its palette and each row's indices, one byte a pixel.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/palette.hpp"

namespace test_support {

struct PngShape {
  int width = 0, height = 0;
  std::vector<platform::Rgb> palette;
};

// Reads the palette PNG at path, each row to onRow (y from 0); false when
// it cannot be read whole or is no palette PNG.
inline bool ReadPngRows(const std::string& path, PngShape& shape,
                        const std::function<void(int y, const std::vector<std::uint8_t>& indices)>& onRow) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // What changes after setjmp lies on the heap or is volatile, so a longjmp leaves it sound.
  const auto row = std::make_unique<std::vector<std::uint8_t>>();
  volatile bool whole = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(png, info);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
      png_set_packing(png);
      png_read_update_info(png, info);
      shape.width = static_cast<int>(png_get_image_width(png, info));
      shape.height = static_cast<int>(png_get_image_height(png, info));
      png_colorp colours = nullptr;
      int count = 0;
      png_get_PLTE(png, info, &colours, &count);
      shape.palette.clear();
      for (int i = 0; i < count; ++i) shape.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
      row->resize(static_cast<std::size_t>(shape.width));
      for (int y = 0; y < shape.height; ++y) {
        png_read_row(png, row->data(), nullptr);
        onRow(y, *row);
      }
      png_read_end(png, nullptr);
      whole = true;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return whole;
}

}  // namespace test_support
