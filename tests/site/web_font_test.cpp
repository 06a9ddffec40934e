// The site's TrueType font, read back through FreeType as the window reads
// a font: the very glyphs it was made from, every one of the 256.
#include "site/web_font.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/pixel_files/font_files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

TEST(WebFont, GivesBackItsGlyphsThroughFreeType) {
  platform::GlyphBitmap glyphs;
  std::string message;
  ASSERT_TRUE(platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) << message;
  test_support::ScratchDir scratch;
  const auto font = site::WebFont(glyphs);
  const std::string path = scratch.Path() + "/qel-vga.ttf";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
  platform::GlyphBitmap back;
  ASSERT_TRUE(platform::LoadFont(path, back, message)) << message;
  for (int byte = 0; byte < platform::kGlyphCount; ++byte) {
    for (int row = 0; row < platform::kGlyphHeight; ++row) {
      // Bytes 0 and 255 are the blank the page writes for them.
      const int expected = byte == 0 || byte == 255 ? glyphs.Row(' ', row) : glyphs.Row(static_cast<unsigned char>(byte), row);
      ASSERT_EQ(back.Row(static_cast<unsigned char>(byte), row), expected) << "byte " << byte << ", row " << row;
    }
  }
}

}  // namespace
