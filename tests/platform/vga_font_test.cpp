// The default font is the VGA's own as its 9-dot text modes drew it: the 21
// glyphs the BIOS takes from its alternate 9 x 16 table come out wider than
// the 8-dot font's, and each cell the rasterizer draws from the loaded font
// is, dot by dot over all 9 columns, what FreeType draws of fonts-pc's VGA9
// by itself (the 9th column by the VGA's rule for C0-DF).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

#include "platform/pc/video_memory.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/palette.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "platform/text/glyph_table.hpp"

namespace {

constexpr const char* kVga8 = "/usr/share/fonts/pc/Px_IBM_VGA8.ttf";
constexpr const char* kVga9 = "/usr/share/fonts/pc/Px_IBM_VGA9.ttf";

// 9 dots a row, the leftmost in bit 8.
using Cell9 = std::array<unsigned, platform::kCellHeight>;

// The glyph of ch as FreeType draws the TrueType font at 16 pixels on its
// own, every column of its 9-dot advance kept.
Cell9 DrawnByFreeType(const char* path, char32_t ch) {
  Cell9 cell{};
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Face(library, path, 0, &face), 0) << path;
  EXPECT_EQ(FT_Set_Pixel_Sizes(face, 0, 16), 0);
  EXPECT_EQ(FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME), 0);
  const FT_GlyphSlot slot = face->glyph;
  const int top = static_cast<int>(face->size->metrics.ascender >> 6) - slot->bitmap_top;
  for (unsigned y = 0; y < slot->bitmap.rows; ++y) {
    for (unsigned x = 0; x < slot->bitmap.width; ++x) {
      const unsigned char* line = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
      const int row = top + static_cast<int>(y);
      const int column = slot->bitmap_left + static_cast<int>(x);
      if (((line[x / 8] >> (7 - x % 8)) & 1) != 0 && row >= 0 && row < 16 && column >= 0 && column < 9) {
        cell[static_cast<std::size_t>(row)] |= 0x100u >> column;
      }
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return cell;
}

// The cell of byte b as the rasterizer draws it from glyphs (white on black).
Cell9 DrawnByTheRasterizer(const platform::GlyphBitmap& glyphs, unsigned char b) {
  platform::VideoMemory video(1, 1);
  video.SetCursorVisible(false);
  video.At(1, 1) = {b, 0x0F};
  platform::Rasterizer rasterizer(glyphs, false);
  rasterizer.Update(video, 0);
  const std::uint32_t black = platform::PackPixel(platform::kVgaPalette[0], platform::PixelOrder::Argb);
  Cell9 cell{};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) {
      if (rasterizer.Pixel(x, y) != black) cell[static_cast<std::size_t>(y)] |= 0x100u >> x;
    }
  }
  return cell;
}

platform::GlyphBitmap Load(const std::string& path) {
  platform::GlyphBitmap glyphs;
  std::string message;
  EXPECT_TRUE(platform::LoadFont(path, glyphs, message)) << message;
  return glyphs;
}

// The glyphs of the VGA BIOS's alternate 9 x 16 table, each with the dot row
// where its 9-dot form differs most from the 8-dot one.
struct Alternate {
  unsigned char byte;
  int row;
  unsigned nine;   // that row in the 9-dot modes (its 8 dots; the 9th is blank)
  unsigned eight;  // in the 8-dot modes
};

constexpr Alternate kAlternates[] = {
    {0x1D, 5, 0x24, 0x28} /* ↔ */,  {'0', 6, 0xDB, 0xD6},          {'M', 6, 0xDB, 0xD6},
    {'T', 3, 0xDB, 0x7E},           {'V', 2, 0xC3, 0xC6},          {'W', 6, 0xC3, 0xD6},
    {'X', 2, 0xC3, 0xC6},           {'Y', 2, 0xC3, 0x66},          {'Z', 3, 0xC3, 0xC6},
    {'m', 11, 0xDB, 0xC6},          {'v', 5, 0xC3, 0x66},          {'w', 7, 0xC3, 0xD6},
    {'x', 5, 0xC3, 0xC6},           {0x91, 6, 0x3B, 0x76} /* æ */, {0x9B, 4, 0xC3, 0x66} /* ¢ */,
    {0x9D, 2, 0xC3, 0x66} /* ¥ */,  {0x9E, 2, 0x66, 0xCC} /* ₧ */, {0xAB, 10, 0x9B, 0x86} /* ½ */,
    {0xAC, 10, 0x96, 0x9E} /* ¼ */, {0xE8, 5, 0xDB, 0xD6} /* Φ */, {0xED, 6, 0x5B, 0x56} /* φ */,
};

TEST(VgaFont, TheDefaultIsTheNineDotOne) {
  EXPECT_EQ(std::string(platform::kDefaultFontPath), kVga9);
  const platform::GlyphBitmap nine = Load(kVga9);
  EXPECT_EQ(Load(std::string(platform::kDefaultFontPath)), nine);
  const platform::GlyphBitmap eight = Load(kVga8);
  for (const Alternate& a : kAlternates) {
    SCOPED_TRACE(platform::GlyphUtf8(a.byte));
    EXPECT_EQ(nine.Row(a.byte, a.row), a.nine);
    EXPECT_EQ(eight.Row(a.byte, a.row), a.eight);
  }
}

TEST(VgaFont, ExactlyTheAlternateGlyphsDifferFromTheEightDotFont) {
  const platform::GlyphBitmap nine = Load(kVga9);
  const platform::GlyphBitmap eight = Load(kVga8);
  std::string differing;
  for (int b = 0; b < 256; ++b) {
    for (int r = 0; r < 16; ++r) {
      if (nine.Row(static_cast<unsigned char>(b), r) != eight.Row(static_cast<unsigned char>(b), r)) {
        differing += platform::GlyphUtf8(static_cast<unsigned char>(b));
        break;
      }
    }
  }
  std::string alternates;
  for (const Alternate& a : kAlternates) alternates += platform::GlyphUtf8(a.byte);
  EXPECT_EQ(differing, alternates);
}

// Every cell, the 21 first among them, drawn from the loaded font is the
// font's own 9-dot glyph: its left 8 dots taken, the 9th by the VGA's rule.
TEST(VgaFont, EachCellIsFontsPcsNineDotGlyphDotByDot) {
  const platform::GlyphBitmap glyphs = Load(std::string(platform::kDefaultFontPath));
  for (int b = 1; b < 255; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const Cell9 want = DrawnByFreeType(kVga9, platform::GlyphOf(byte));
    const Cell9 got = DrawnByTheRasterizer(glyphs, byte);
    for (int r = 0; r < 16; ++r) {
      ASSERT_EQ(got[static_cast<std::size_t>(r)], want[static_cast<std::size_t>(r)])
          << platform::GlyphUtf8(byte) << " (" << b << "), dot row " << r;
    }
  }
}

}  // namespace
