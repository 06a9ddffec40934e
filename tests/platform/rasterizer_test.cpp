// The rasterizer against golden pictures kept as hashes, each also checked
// dot by dot against the plain rules of a VGA text mode (so a failure names
// the cell that is wrong, and the picture is written for a person to see);
// the 9th column, blink, cursor and the monochrome rules; and which rows an
// update draws again.
#include "platform/pixels/rasterizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/cell_colours.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "tests/support/picture_checks.hpp"

namespace {

using platform::Cell;
using platform::GlyphBitmap;
using platform::Rasterizer;
using platform::VideoMemory;

// A made-up font whose glyphs differ from each other in every dot row and
// use the 8th column, so that the pictures do not hang on an installed font.
// The space is blank.
GlyphBitmap PatternFont() {
  // The space is skipped and keeps its blank rows: the underline test draws spaces, so each lit
  // dot there must come from the underline or the cursor, not from a glyph.
  GlyphBitmap glyphs;
  for (int b = 0; b < 256; ++b) {
    if (b == ' ') continue;
    // The cast keeps the low 8 bits. Byte 1, row 0 gives 37 ^ 1 = 0x24.
    for (int r = 0; r < 16; ++r) glyphs.Row(static_cast<unsigned char>(b), r) = static_cast<std::uint8_t>((b * 37 + r * 11) ^ (b << (r % 3)));
  }
  return glyphs;
}

GlyphBitmap VgaFont() {
  GlyphBitmap glyphs;
  std::string message;
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
  // bitmap. A font that fails to load marks the test failed, and the test still runs on with
  // whatever the bitmap holds.
  EXPECT_TRUE(platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) << message;
  return glyphs;
}

// The picture by the rules, one dot at a time.
std::vector<std::uint32_t> ByTheRules(const VideoMemory& video, const GlyphBitmap& glyphs, bool mono, std::uint64_t frame) {
  const int width = video.Columns() * 9;
  const int height = video.Rows() * 16;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int row = y / 16 + 1, column = x / 9 + 1, dot = x % 9, line = y % 16;
      const Cell cell = video.At(row, column);
      const platform::CellColours c = platform::ColoursOf(cell.attr, mono);
      const std::uint8_t bits = glyphs.Row(cell.ch, line);
      // Dots 0 to 7 take bits 7 down to 0. Dot 8 has no bit of its own: for bytes 0xC0 to 0xDF it
      // repeats bit 0, so that lines join across cells, and for others it is background.
      bool on = dot < 8 ? ((bits >> (7 - dot)) & 1) != 0 : (cell.ch >= 0xC0 && cell.ch <= 0xDF && (bits & 1) != 0);
      if (c.underline && line == 15) on = true;  // mode 7's underline row, below the cursor's
      // Comes after the underline, so a blinking cell loses its underline too in the off phase.
      // The cursor is worked out apart from this and stays visible on such a cell.
      if (c.blink && !platform::BlinkShown(frame)) on = false;
      const bool cursor = video.CursorVisible() && video.CursorRow() == row && video.CursorColumn() == column &&
                          platform::CursorShown(frame) && (line == 13 || line == 14);
      const int colour = on || cursor ? c.foreground : c.background;
      out[static_cast<std::size_t>(y * width + x)] = platform::PackPixel(platform::kVgaPalette[static_cast<std::size_t>(colour)], platform::PixelOrder::Argb);
    }
  }
  return out;
}

// One picture to check: draw paints on a blank 25 x 80 screen, which is then rasterized at the
// given frame. PrintTo makes GoogleTest show the name in place of the raw bytes of the struct.
struct Golden {
  const char* name;
  void (*draw)(VideoMemory&);
  bool mono;
  std::uint64_t frame;
  std::uint64_t hash;
  friend void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }
};

// Eight rows of 32 glyphs, once grey on black from row 2 and once yellow on blue from row 12. Byte
// 0x41 stands at row 4, column 6, and again at row 14.
void AllGlyphsTwoColours(VideoMemory& v) {
  for (int b = 0; b < 256; ++b) {
    v.At(2 + b / 32, 5 + b % 32) = {static_cast<std::uint8_t>(b), 0x07};
    v.At(12 + b / 32, 5 + b % 32) = {static_cast<std::uint8_t>(b), 0x1E};
  }
}

void EveryColourPair(VideoMemory& v) {
  for (int fg = 0; fg < 16; ++fg) {
    // Backgrounds stop at 7 because bit 7 of the attribute means blink here. Foreground 14 on
    // background 1 gives 0x1E, at row 16, column 6.
    for (int bg = 0; bg < 8; ++bg) v.At(2 + fg, 3 + bg * 3) = {0x41, static_cast<std::uint8_t>(bg << 4 | fg)};
  }
}

// Has bytes on both sides of the 0xC0 to 0xDF range: 0xC4 carries on into the 9th column, while
// 0xB3, 0xBF and the shades 0xB0 to 0xB2 leave it blank.
void BoxJoins(VideoMemory& v) {
  const char* lines[] = {"\xDA\xC4\xC4\xC2\xC4\xC4\xBF", "\xB3  \xB3  \xB3", "\xC3\xC4\xC4\xC5\xC4\xC4\xB4",
                         "\xC8\xCD\xCD\xCA\xCD\xCD\xBC", "\xB0\xB1\xB2\xDB\xDC\xDD\xDE\xDF"};
  for (int r = 0; r < 5; ++r) {
    // Char may be signed, so the cast brings bytes such as 0xDA back to 0 to 255.
    for (int c = 0; lines[r][c] != '\0'; ++c) v.At(3 + r, 10 + c) = {static_cast<std::uint8_t>(lines[r][c]), 0x1F};
  }
}

// Row 4 has the blink bit, row 5 the same colours without it. Between frames 0 and 16 row 4 must
// change and row 5 must not.
void Blinking(VideoMemory& v) {
  for (int c = 1; c <= 20; ++c) {
    v.At(4, c) = {static_cast<std::uint8_t>('A' + c), 0x8E};
    v.At(5, c) = {static_cast<std::uint8_t>('a' + c), 0x0E};
  }
}

void CursorAtTen(VideoMemory& v) {
  // The cursor stands on a row of letters, so the picture also shows how it lies over a glyph.
  for (int c = 1; c <= 20; ++c) v.At(10, c) = {'x', 0x1E};
  v.SetCursor(10, 5);
  v.SetCursorVisible(true);
}

void MonochromeAttributes(VideoMemory& v) {
  // Of these attributes 0x87 alone has bit 7 set, so the monochrome pictures at frames 0 and 16
  // differ in its row, row 9.
  const std::uint8_t attrs[] = {0x07, 0x0F, 0x70, 0x01, 0x09, 0x00, 0x08, 0x87, 0x1E, 0x4F};
  for (int i = 0; i < 10; ++i) {
    for (int c = 0; c < 6; ++c) v.At(2 + i, 2 + c) = {static_cast<std::uint8_t>('M' + c), attrs[i]};
  }
}

class GoldenPictures : public testing::TestWithParam<Golden> {};

TEST_P(GoldenPictures, MatchTheirHashAndTheRules) {
  const Golden& g = GetParam();
  const GlyphBitmap glyphs = VgaFont();
  VideoMemory video(25, 80);
  video.Fill(1, 1, 25, 80, {' ', 0x07});
  // Must come before draw: CursorAtTen turns the cursor on again, and the other pictures need it
  // off.
  video.SetCursorVisible(false);
  g.draw(video);
  Rasterizer rasterizer(glyphs, g.mono);
  rasterizer.Update(video, g.frame);
  ASSERT_EQ(rasterizer.Width(), 720);
  ASSERT_EQ(rasterizer.Height(), 400);
  const std::vector<std::uint32_t> got(rasterizer.Pixels().begin(), rasterizer.Pixels().end());
  // The two checks cover different faults. ByTheRules names the wrong dot, but it shares
  // ColoursOf, the palette and the blink and cursor phases with the code under test. A change in
  // one of those could alter both pictures alike, and then the hash is what tells.
  const std::string difference = test_support::FirstDifference(got, ByTheRules(video, glyphs, g.mono, g.frame), 720);
  const std::uint64_t hash = test_support::PictureHash(got);
  if (!difference.empty() || hash != g.hash) {
    ADD_FAILURE() << g.name << ": " << (difference.empty() ? "as the rules say, but not the golden picture" : difference)
                  << "; hash 0x" << std::hex << hash << "; picture in "
                  << test_support::KeepPicture(std::string("rasterizer-") + g.name, got, 720, 400);
  }
}

// Frames 0 and 16 are the two phases of blink, 0 and 8 those of the cursor. The names become test
// names, so they must be unique and hold just letters, digits and underscores. The hashes also
// depend on the font that VgaFont loads.
INSTANTIATE_TEST_SUITE_P(
    Screens, GoldenPictures,
    testing::Values(Golden{"all_glyphs", AllGlyphsTwoColours, false, 0, 0xfb5ca2122c9bf15d},
                    Golden{"colour_pairs", EveryColourPair, false, 0, 0xe18523dbee1395f7},
                    Golden{"box_joins", BoxJoins, false, 0, 0x39f666252dec8e90},
                    Golden{"blink_frame_0", Blinking, false, 0, 0x3809cc3f52db9be9},
                    Golden{"blink_frame_16", Blinking, false, 16, 0x6e48161630e06096},
                    Golden{"cursor_frame_0", CursorAtTen, false, 0, 0xc28d10e7a6578583},
                    Golden{"cursor_frame_8", CursorAtTen, false, 8, 0x47215a7dc79f658b},
                    Golden{"monochrome", MonochromeAttributes, true, 0, 0x1bf162dcda17e285},
                    Golden{"monochrome_blink_off", MonochromeAttributes, true, 16, 0x8efe470f7b5e24dd}),
    [](const testing::TestParamInfo<Golden>& param) { return std::string(param.param.name); });

TEST(Rasterizer, NinthColumnRepeatsTheEighthOnlyForLineDrawing) {
  const GlyphBitmap glyphs = VgaFont();
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  for (int c = 1; c <= 4; ++c) {
    video.At(1, c) = {0xC4, 0x07};  // ─ joins its neighbours
    video.At(2, c) = {0xDB, 0x07};  // █ too
    video.At(3, c) = {0xB0, 0x07};  // ░ is no line drawing: its 9th column stays blank
  }
  Rasterizer rasterizer(glyphs, false);
  rasterizer.Update(video, 0);
  const std::uint32_t grey = platform::PackPixel(platform::kVgaPalette[7], platform::PixelOrder::Argb);
  const std::uint32_t black = platform::PackPixel(platform::kVgaPalette[0], platform::PixelOrder::Argb);
  // The dot row of the line is looked up in the picture, so the test does not depend on where the
  // font draws it.
  int lineRow = -1;
  for (int y = 0; y < 16 && lineRow < 0; ++y) {
    if (rasterizer.Pixel(0, y) == grey) lineRow = y;
  }
  ASSERT_GE(lineRow, 0);
  // Four cells of 9 dots. Dots 8, 17, 26 and 35 are the 9th columns, where a gap would show.
  for (int x = 0; x < 36; ++x) {
    EXPECT_EQ(rasterizer.Pixel(x, lineRow), grey) << "the line is broken at dot " << x;
    EXPECT_EQ(rasterizer.Pixel(x, 16 + 8), grey) << "the block is broken at dot " << x;
  }
  // Dot rows 32 to 47 are text row 3, and dot 8 is the 9th column of its first cell.
  for (int y = 32; y < 48; ++y) EXPECT_EQ(rasterizer.Pixel(8, y), black) << "dot row " << y - 32;
}

TEST(Rasterizer, BrownIsBrown) {
  // Colour 6 has half the green of a plain dark yellow: AA, 55, 00. Argb and Abgr swap red and
  // blue, and Index keeps the palette number itself.
  EXPECT_EQ(platform::PackPixel(platform::kVgaPalette[6], platform::PixelOrder::Argb), 0xFFAA5500u);
  EXPECT_EQ(platform::PackPixel(platform::kVgaPalette[6], platform::PixelOrder::Abgr), 0xFF0055AAu);
  EXPECT_EQ(platform::PackPixel(platform::kVgaPalette[6], platform::PixelOrder::Index), 6u);
  EXPECT_EQ(platform::UnpackPixel(6, platform::PixelOrder::Index).g, 0x55);
}

TEST(Rasterizer, MonochromeShowsAttributesAsTheMonochromeAdapter) {
  struct Case {
    std::uint8_t attr;
    int fg, bg;
    bool underline;
  };
  // 0x00 and 0x88 come out invisible, 0x70 and 0x78 inverse, 0x01 and 0x09 underlined. The rest
  // are light on black, with bit 3 choosing the brightness: 0x1E gives 15, 0x71 gives 7.
  const Case cases[] = {{0x07, 7, 0, false},  {0x0F, 15, 0, false}, {0x70, 0, 7, false}, {0x78, 0, 7, false},
                        {0x01, 7, 0, true},   {0x09, 15, 0, true},  {0x00, 0, 0, false}, {0x88, 0, 0, false},
                        {0x1E, 15, 0, false}, {0x4F, 15, 0, false}, {0x71, 7, 0, false}};
  for (const Case& c : cases) {
    const platform::CellColours got = platform::ColoursOf(c.attr, true);
    EXPECT_EQ(got.foreground, c.fg) << std::hex << int{c.attr};
    EXPECT_EQ(got.background, c.bg) << std::hex << int{c.attr};
    EXPECT_EQ(got.underline, c.underline) << std::hex << int{c.attr};
  }
}

// Mode 7 underlines in dot row 15, below the cursor's rows 13 and 14.
TEST(Rasterizer, TheMonochromeUnderlineIsDotRow15BelowTheCursor) {
  VideoMemory video(1, 2);
  video.At(1, 1) = {' ', 0x01};  // underlined
  video.At(1, 2) = {' ', 0x07};
  video.SetCursor(1, 2);
  video.SetCursorVisible(true);
  const std::uint32_t lit = platform::PackPixel(platform::kVgaPalette[7], platform::PixelOrder::Argb);
  const GlyphBitmap glyphs = PatternFont();
  for (std::uint64_t frame : {0u, 8u}) {  // the cursor shown, then hidden
    Rasterizer rasterizer(glyphs, true);
    rasterizer.Update(video, frame);
    for (int y = 0; y < 16; ++y) {
      const bool underline = y == 15;
      const bool cursor = frame == 0 && (y == 13 || y == 14);
      for (int x = 0; x < 9; ++x) {
        // Comparing for equality also fails on a dot that is lit where it should be dark.
        EXPECT_EQ(rasterizer.Pixel(x, y) == lit, underline) << "underline, frame " << frame << ", dot row " << y;
        EXPECT_EQ(rasterizer.Pixel(9 + x, y) == lit, cursor) << "cursor, frame " << frame << ", dot row " << y;
      }
    }
  }
}

TEST(Rasterizer, RedrawsOnlyTheRowsThatChanged) {
  const GlyphBitmap glyphs = PatternFont();
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  video.At(3, 1) = {'B', 0x87};  // blinks
  Rasterizer rasterizer(glyphs, false);
  // Turned into a pair so that EXPECT_EQ can compare and print both ends at once.
  auto range = [](platform::RowRange r) { return std::make_pair(r.first, r.last); };

  // The steps build on each other: each Update is measured against the state the previous one
  // drew, so their order and frame numbers matter.
  EXPECT_EQ(range(rasterizer.Update(video, 0)), std::make_pair(1, 25));
  EXPECT_TRUE(rasterizer.Update(video, 1).Empty());
  video.At(7, 40).ch = 'x';
  EXPECT_EQ(range(rasterizer.Update(video, 2)), std::make_pair(7, 7));
  EXPECT_EQ(range(rasterizer.Update(video, 16)), std::make_pair(3, 3)) << "blink phase changed";
  video.SetCursor(5, 1);
  video.SetCursorVisible(true);
  EXPECT_EQ(range(rasterizer.Update(video, 16)), std::make_pair(5, 5)) << "cursor shown";
  video.SetCursor(9, 1);
  // The old row must lose the cursor and the new one gain it. The result is a single range, so it
  // spans the rows between as well.
  EXPECT_EQ(range(rasterizer.Update(video, 17)), std::make_pair(5, 9)) << "cursor moved";
  // Frame 24 hides the cursor, but blink is still in the phase that began at 16, so row 3 stays
  // out of the range.
  EXPECT_EQ(range(rasterizer.Update(video, 24)), std::make_pair(9, 9)) << "cursor phase";
  rasterizer.Invalidate();
  EXPECT_EQ(range(rasterizer.Update(video, 24)), std::make_pair(1, 25));
  video.Resize(30, 80);
  EXPECT_EQ(range(rasterizer.Update(video, 24)), std::make_pair(1, 30));
  EXPECT_EQ(rasterizer.Height(), 480);
}

TEST(Rasterizer, TellsWhenThePictureChangesByItself) {
  const GlyphBitmap glyphs = PatternFont();
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  Rasterizer rasterizer(glyphs, false);
  rasterizer.Update(video, 5);
  EXPECT_EQ(rasterizer.NextChangeFrame(5), UINT64_MAX) << "nothing blinks";
  video.At(1, 1).attr = 0x87;
  // NextChangeFrame is asked after an Update each time, so that the rasterizer has seen the new
  // attribute or cursor.
  rasterizer.Update(video, 5);
  EXPECT_EQ(rasterizer.NextChangeFrame(5), 16u);
  video.SetCursorVisible(true);
  rasterizer.Update(video, 5);
  // With both blink and cursor on the screen the earlier change counts: the cursor's at 8, before
  // the blink's at 16.
  EXPECT_EQ(rasterizer.NextChangeFrame(5), 8u);
  EXPECT_EQ(platform::FrameAtMilliseconds(1000), 70u);
  // There and back must give the same frame; a start time rounded down could fall in frame 32.
  EXPECT_EQ(platform::FrameAtMilliseconds(platform::MillisecondsAtFrame(33)), 33u);
}

// With bright backgrounds (iCE colours) bit 7 is the background's
// brightness: nothing blinks, and switching it over draws everything again.
TEST(Rasterizer, BrightBackgroundsInPlaceOfBlink) {
  const GlyphBitmap glyphs = PatternFont();
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  // A space shows background at dot 0 in either blink phase, so the colour read there depends on
  // the meaning of bit 7 alone.
  video.At(1, 1) = {' ', 0x9F};  // blinking bright white on blue, or bright white on light blue
  Rasterizer rasterizer(glyphs, false);
  const auto colour = [](int index) { return platform::PackPixel(platform::kVgaPalette[static_cast<std::size_t>(index)], platform::PixelOrder::Argb); };
  rasterizer.Update(video, 0);
  EXPECT_EQ(rasterizer.Pixel(0, 0), colour(1));
  EXPECT_EQ(rasterizer.NextChangeFrame(0), 16u);
  video.SetBrightBackgrounds(true);
  // Frame 16 also changes the blink phase, but that would redraw just row 1. The full range shows
  // that the switch itself draws everything again.
  const platform::RowRange all = rasterizer.Update(video, 16);
  EXPECT_EQ(all.first, 1);
  EXPECT_EQ(all.last, 25);
  EXPECT_EQ(rasterizer.Pixel(0, 0), colour(9));
  EXPECT_EQ(rasterizer.NextChangeFrame(16), UINT64_MAX) << "nothing blinks";
  const platform::CellColours mono = platform::ColoursOf(0x9F, true, true);
  EXPECT_FALSE(mono.blink);
}

}  // namespace
