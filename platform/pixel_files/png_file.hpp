// Pictures written as PNG files (through libpng): a screenshot of the PC's
// screen, pixel for pixel, in RGB; or a picture with see-through parts (an
// icon), in RGB with the pixels' alpha; and a picture as PNG bytes, with a
// palette when it has at most 256 colours (the PC's 16 take 4 bits a dot),
// for the site's thumbnails and icon.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/pixels/palette.hpp"

namespace platform {

// Whether a PNG keeps the pixels' alpha (their top byte, not premultiplied).
enum class PngAlpha { Dropped, Kept };

// Writes pixels (width x height, row-major, packed in order) as a PNG to a
// new file at path; an existing file is never written over (EEXIST). 0, or
// the errno value of the failure (EIO when libpng fails without one); a
// file half written is removed.
[[nodiscard]] int WritePng(const std::string& path, std::span<const std::uint32_t> pixels, int width, int height,
                           PixelOrder order, PngAlpha alpha = PngAlpha::Dropped);

// pixels (width x height, row-major, packed in order) as the bytes of a PNG
// file; empty when libpng fails.
std::vector<std::uint8_t> PngBytes(std::span<const std::uint32_t> pixels, int width, int height, PixelOrder order);

}  // namespace platform
