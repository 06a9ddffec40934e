// libpng's full interface (its simplified one knows no user limits and
// wants the whole picture): a failure inside libpng comes back by longjmp
// to the setjmp of the call it happened in, so those calls hold nothing
// that needs destroying.
#include "platform/pixel_files/png_rows.hpp"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>

#include "platform/system/fd_io.hpp"

namespace platform {

namespace {

// zlib's level 3: pictures of text cells are long runs of few colours, which
// the fast levels find nearly as well as the slow ones, at a third less time.
constexpr int kCompressionLevel = 3;

void WriteData(png_structp png, png_bytep bytes, png_size_t size) {
  static_cast<PngRowWriter*>(png_get_io_ptr(png))->Put(bytes, size);
}

void FlushData(png_structp) {}

// libpng's warnings (none of which concern a picture written whole) are not shown.
void Warning(png_structp, png_const_charp) {}

void Error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

PngRowWriter::PngRowWriter(int fd, int width, int height, std::span<const Rgb> palette)
    : fd_(fd), height_(height), packed_(static_cast<std::size_t>(std::max(width, 0) + 1) / 2) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Error, Warning);
  info_ = png_ != nullptr ? png_create_info_struct(png_) : nullptr;
  failed_ = info_ == nullptr || !Begin(width, height, palette);
}

PngRowWriter::~PngRowWriter() {
  if (png_ != nullptr) png_destroy_write_struct(&png_, &info_);
}

bool PngRowWriter::Begin(int width, int height, std::span<const Rgb> palette) {
  if (width <= 0 || height <= 0 || palette.empty() || palette.size() > 16) return false;
  png_color colours[16];
  for (std::size_t i = 0; i < palette.size(); ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  png_set_write_fn(png_, this, WriteData, FlushData);
  png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png_, info_, colours, static_cast<int>(palette.size()));
  png_set_compression_level(png_, kCompressionLevel);
  png_write_info(png_, info_);
  return true;
}

void PngRowWriter::Put(const std::uint8_t* bytes, std::size_t size) {
  if (error_ == 0 && !WriteFully(fd_, bytes, size)) error_ = errno != 0 ? errno : EIO;
  if (error_ != 0) png_error(png_, "write");
}

bool PngRowWriter::WriteRow(std::span<const std::uint8_t> indices) {
  if (failed_ || rowsWritten_ >= height_ || indices.size() + 1 < 2 * packed_.size()) return false;
  if (setjmp(png_jmpbuf(png_)) != 0) {
    failed_ = true;
    return false;
  }
  // Two pixels a byte, the left one in the high half.
  const std::size_t pairs = indices.size() / 2;
  for (std::size_t i = 0; i < pairs && i < packed_.size(); ++i) {
    packed_[i] = static_cast<std::uint8_t>((indices[2 * i] & 0x0F) << 4 | (indices[2 * i + 1] & 0x0F));
  }
  if (pairs < packed_.size()) packed_[pairs] = static_cast<std::uint8_t>((indices[2 * pairs] & 0x0F) << 4);
  png_write_row(png_, packed_.data());
  ++rowsWritten_;
  return true;
}

int PngRowWriter::Finish() {
  if (!failed_ && rowsWritten_ == height_) {
    if (setjmp(png_jmpbuf(png_)) != 0) {
      failed_ = true;
    } else {
      png_write_end(png_, nullptr);
      return 0;
    }
  }
  if (error_ != 0) return error_;
  return failed_ ? EIO : EINVAL;
}

}  // namespace platform
