// A PNG written row by row through libpng, for pictures too tall to hold
// whole in memory (an ANSI picture of 64000 rows is a million pixel rows):
// 16 colours of a palette, 4 bits a pixel, each row handed over as one
// palette index a byte. libpng's limit of a million rows for a picture
// (its user limit, which it also holds writes to) is raised to what PNG
// allows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/pc/palette.hpp"

// libpng's own types, kept out of this header.
struct png_struct_def;
struct png_info_def;

namespace platform {

class PngRowWriter {
 public:
  // Begins a PNG of width x height pixels in the colours of palette (at most
  // 16) on fd, which stays the caller's; Failed() tells whether it could.
  PngRowWriter(int fd, int width, int height, std::span<const Rgb> palette);
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // The next row: width palette indices. False once anything failed.
  bool WriteRow(std::span<const std::uint8_t> indices);
  // Ends the PNG after its last row: 0, or the errno value of the failure
  // (EIO for one of libpng's own, EINVAL for rows missing).
  [[nodiscard]] int Finish();
  bool Failed() const { return failed_; }

  // For libpng's write callback: bytes to the descriptor, whole.
  void Put(const std::uint8_t* bytes, std::size_t size);

 private:
  bool Begin(int width, int height, std::span<const Rgb> palette);

  int fd_;
  int height_;
  int rowsWritten_ = 0;
  bool failed_ = false;
  int error_ = 0;                     // errno of a failed write
  std::vector<std::uint8_t> packed_;  // the row as it goes to libpng
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
};

}  // namespace platform
