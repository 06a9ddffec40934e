// The site's pictures, and qel --png's and tavrex --png's: a first screen
// (session/first_screen; a disk without an intro that lists an ANSI picture
// shows that picture) drawn by the rasterizer as a VGA drew it, as PNG
// bytes through libpng; the site's icon drawn the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/video_memory.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "site/site_writer.hpp"

namespace hosts {

// The screen a disk's picture shows (its thumbnail, qel --png): its first
// screen, or for a disk without an intro that lists an ANSI picture, that
// picture as the art view shows it first (an art disk's face).
platform::VideoMemory DiskPictureScreen(const std::string& folder);

// cells drawn in glyphs (720 x 400 for 80 x 25), as PNG bytes.
std::vector<std::uint8_t> ScreenPng(const platform::VideoMemory& cells, const platform::GlyphBitmap& glyphs);

class SitePictures final : public site::SitePictures {
 public:
  explicit SitePictures(const platform::GlyphBitmap& glyphs) : glyphs_(glyphs) {}
  std::vector<std::uint8_t> Thumbnail(const std::string& folder) override;
  std::vector<std::uint8_t> Favicon() override;

 private:
  const platform::GlyphBitmap& glyphs_;
};

}  // namespace hosts
