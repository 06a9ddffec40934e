// PNG writing with libpng's simplified interface, on a file opened so that
// it cannot replace one that exists (O_EXCL, no link followed).
#include "platform/pixel_files/png_file.hpp"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace platform {

int WritePng(const std::string& path, std::span<const std::uint32_t> pixels, int width, int height, PixelOrder order,
             PngAlpha alpha) {
  const bool keepAlpha = alpha == PngAlpha::Kept;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * (keepAlpha ? 4 : 3));
  for (std::uint32_t pixel : pixels.first(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))) {
    const Rgb c = UnpackPixel(pixel, order);
    bytes.insert(bytes.end(), {c.r, c.g, c.b});
    if (keepAlpha) bytes.push_back(static_cast<std::uint8_t>(pixel >> 24));
  }
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return errno;
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int reason = errno;
    close(fd);
    unlink(path.c_str());
    return reason;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  errno = 0;
  const bool written = png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, nullptr) != 0;
  const int writeReason = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return 0;
  const int reason = !closed ? errno : writeReason;
  png_image_free(&image);
  unlink(path.c_str());
  return reason != 0 ? reason : EIO;
}

}  // namespace platform
