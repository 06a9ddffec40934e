// PNG writing with libpng's simplified interface, on a file opened so that
// it cannot replace one that exists (O_EXCL, no link followed).
#include "platform/pixel_files/png_file.hpp"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <vector>

namespace platform {

// Turns 32-bit pixels into PNG, either in a newly created file or in memory. Both ways unpack each
// pixel to bytes by the given order and hand libpng the whole picture at once, so pixels must hold
// at least width times height values. The file way returns 0 or an errno value and removes its own
// file on failure; the memory way uses a colour map when it can and returns no bytes on failure.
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
  // Nothing is unlinked here: with O_EXCL the failure may mean that the path already belongs to
  // another file.
  if (fd < 0) return errno;
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    // Saved first, because close and unlink may change errno.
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
  // Cleared so that an old value is not taken for the cause; a failure that sets no errno ends as
  // EIO.
  errno = 0;
  const bool written = png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, nullptr) != 0;
  const int writeReason = errno;
  // Closing flushes what stdio still buffers, so a full disk may show only here, and the file
  // counts as written only when this succeeds too.
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return 0;
  const int reason = !closed ? errno : writeReason;
  png_image_free(&image);
  unlink(path.c_str());
  return reason != 0 ? reason : EIO;
}

std::vector<std::uint8_t> PngBytes(std::span<const std::uint32_t> pixels, int width, int height, PixelOrder order) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::map<std::uint32_t, std::uint8_t> indexes;
  std::vector<std::uint8_t> colourMap;
  std::vector<std::uint8_t> dots;
  dots.reserve(count);
  for (std::uint32_t pixel : pixels.first(count)) {
    // The size is read before the insertion, so new values get 0, 1, 2 and on; a value seen before
    // keeps its index. The key is the whole pixel, top byte included.
    auto [at, added] = indexes.try_emplace(pixel, static_cast<std::uint8_t>(indexes.size()));
    if (added) {
      // The 257th value no longer fits a byte index (256 would wrap to 0), so the loop stops; the
      // size of 257 then selects plain RGB below, and the unfinished dots go unused.
      if (indexes.size() > 256) break;
      const Rgb c = UnpackPixel(pixel, order);
      colourMap.insert(colourMap.end(), {c.r, c.g, c.b});
    }
    dots.push_back(at->second);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  std::vector<std::uint8_t> rgb;
  const bool mapped = indexes.size() <= 256;
  if (mapped) {
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(indexes.size());
  } else {
    image.format = PNG_FORMAT_RGB;
    for (std::uint32_t pixel : pixels.first(count)) {
      const Rgb c = UnpackPixel(pixel, order);
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  }
  const void* data = mapped ? static_cast<const void*>(dots.data()) : rgb.data();
  const void* map = mapped ? colourMap.data() : nullptr;
  png_alloc_size_t size = 0;
  // This first call only measures; the second writes into a buffer of that size and sets size to
  // the bytes used.
  if (png_image_write_get_memory_size(image, size, 0, data, 0, map) == 0) return {};
  std::vector<std::uint8_t> bytes(size);
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, data, 0, map) == 0) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace platform
