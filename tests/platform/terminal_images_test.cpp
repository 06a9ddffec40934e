// The picture as Sixel and as kitty's images, read back by small decoders of
// the two forms and compared with the rasterizer's pixels: every pixel of
// the band, scaled by whole multiples; Sixel's colours within their 1 %
// steps, kitty's exact. What the terminal is asked about pictures, and its
// answers read: kitty's, DA1's Sixel, the cell size.
#include "platform/terminal_pixels/terminal_images.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <map>
#include <random>

#include "platform/terminal/terminal_pictures.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal_pixels/kitty_rows.hpp"
#include "platform/terminal_pixels/pixel_terminal_console.hpp"

namespace platform {
namespace {

// A font whose glyphs differ in every dot row.
GlyphBitmap PatternFont() {
  GlyphBitmap glyphs;
  for (int b = 1; b < 256; ++b) {
    // The sum wraps at 256, so byte 7 has 259, stored as 3, in its top row. 37 is odd and 16 steps
    // of 11 stay below 256, so within one row no two bytes share a pattern and within one glyph no
    // two rows do. A wrong glyph or a shifted row therefore shows.
    for (int r = 0; r < 16; ++r) glyphs.Row(static_cast<unsigned char>(b), r) = static_cast<std::uint8_t>(b * 37 + r * 11);
  }
  return glyphs;
}

// A screen of every byte in every colour, some blinking.
VideoMemory AnyScreen() {
  VideoMemory video(25, 80);
  // The fixed seed gives the same screen on each run, so a failure can be repeated.
  std::mt19937 random(26);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      video.At(row, column) = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
    }
  }
  return video;
}

// What both decoders hand to ExpectBand: pixels row by row, (x, y) at y * width + x, with drawn
// running parallel to it. drawn tells a pixel painted black from one the image never touched.
struct Decoded {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // {0,0,0} where nothing was drawn
  std::vector<bool> drawn;
};

// Sixel as a terminal reads it: registers in percent, "#c" picks one, "!n"
// repeats, "$" back to the band's start, "-" the next band.
Decoded DecodeSixel(const std::string& image) {
  Decoded out;
  const std::size_t q = image.find('q');
  std::size_t at = image.find('"', q) + 1;
  // The numbers after the quote are two for the aspect ratio, then width and height: in
  // "1;1;640;16 the second semicolon leads to 640 and the third to 16. atoi stops at the first
  // character that is no digit.
  out.width = std::atoi(image.c_str() + image.find(';', image.find(';', at) + 1) + 1);
  out.height = std::atoi(image.c_str() + image.find(';', image.find(';', image.find(';', at) + 1) + 1) + 1);
  out.pixels.assign(static_cast<std::size_t>(out.width * out.height), Rgb{0, 0, 0});
  out.drawn.assign(out.pixels.size(), false);
  std::map<int, Rgb> registers;
  int colour = 0, x = 0, band = 0;
  // Reads digits and leaves i on the first character after them; without digits it gives 0 and i
  // stays put.
  const auto number = [&](std::size_t& i) {
    int n = 0;
    while (i < image.size() && std::isdigit(static_cast<unsigned char>(image[i]))) n = n * 10 + (image[i++] - '0');
    return n;
  };
  at = image.find('#');
  for (std::size_t i = at; i < image.size() && image[i] != '\x1b';) {
    const char c = image[i];
    if (c == '#') {
      ++i;
      colour = number(i);
      // A semicolon after the register number makes this a definition, "#c;2;r;g;b"; without one,
      // "#c" only selects. The number for the colour space is read past, and each channel's turn
      // first steps over its semicolon.
      if (image[i] == ';') {
        ++i;
        (void)number(i);
        int v[3];
        for (int& channel : v) {
          ++i;
          channel = number(i);
        }
        // Adding 50 before dividing rounds to the nearest value: 33 % gives 8465 / 100 = 84, where
        // the VGA has 85.
        const auto back = [](int percent) { return static_cast<std::uint8_t>((percent * 255 + 50) / 100); };
        registers[colour] = {back(v[0]), back(v[1]), back(v[2])};
      }
    } else if (c == '$') {
      // Going back without leaving the band lets the next colour paint the same six rows.
      x = 0;
      ++i;
    } else if (c == '-') {
      x = 0;
      band += 6;
      ++i;
    } else {
      int repeat = 1;
      if (c == '!') {
        ++i;
        repeat = number(i);
      }
      // A data character is '?' plus six bits, the lowest for the top row: '@' is 1, the top pixel
      // alone, and '~' is 63, all six.
      const int bits = image[i++] - '?';
      for (int r = 0; r < repeat; ++r, ++x) {
        for (int dy = 0; dy < 6; ++dy) {
          const int y = band + dy;
          // A clear bit leaves the pixel as earlier colours made it. The last band may reach below
          // the image: 16 rows take three bands, 18 rows, and the last two are dropped here.
          if ((bits >> dy & 1) == 0 || y >= out.height || x >= out.width) continue;
          out.pixels[static_cast<std::size_t>(y * out.width + x)] = registers[colour];
          out.drawn[static_cast<std::size_t>(y * out.width + x)] = true;
        }
      }
    }
  }
  return out;
}

// Joins the payloads of all pieces first and decodes them as one base64 text, then inflates that
// into three bytes a pixel. A piece may end anywhere in the compressed data, so none could be
// inflated alone.
Decoded DecodeKitty(const std::string& image) {
  Decoded out;
  std::string base64;
  for (std::size_t at = image.find("\x1b_G"); at != std::string::npos; at = image.find("\x1b_G", at + 1)) {
    const std::size_t semicolon = image.find(';', at);
    const std::string control = image.substr(at + 3, semicolon - at - 3);
    if (control.find("s=") != std::string::npos) {
      out.width = std::atoi(control.c_str() + control.find("s=") + 2);
      out.height = std::atoi(control.c_str() + control.find("v=") + 2);
    }
    base64 += image.substr(semicolon + 1, image.find("\x1b\\", semicolon) - semicolon - 1);
  }
  std::string packed;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : base64) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (c == '=') break;
    bits = bits << 6 | static_cast<std::uint32_t>(std::string_view(digits).find(c));
    // count is the number of bits not yet given out; older ones stay above them and are masked
    // off. For "TW", 19 and 22 make 12 bits; shifted right by 4 that is 77, 'M', and 4 bits wait
    // for the next digit.
    if ((count += 6) >= 8) packed += static_cast<char>(bits >> (count -= 8) & 0xFF);
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(out.width * out.height * 3));
  // uncompress takes the buffer's room in size and puts the inflated length there; data larger
  // than the announced picture fails with Z_BUF_ERROR.
  uLongf size = rgb.size();
  EXPECT_EQ(uncompress(rgb.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()), Z_OK);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) out.pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  out.drawn.assign(out.pixels.size(), true);
  return out;
}

// Every pixel of the band against the picture's, scaled; tolerance in 0-255 steps.
void ExpectBand(const Decoded& got, const Rasterizer& picture, const PictureBand& band, int tolerance) {
  // These two stop the helper before the loops, which index got.pixels by the decoded size and the
  // picture by the band's.
  ASSERT_EQ(got.width, picture.Width() * band.scale);
  ASSERT_EQ(got.height, band.bottom - band.top);
  // Counted and reported once, since a wrong image could otherwise print a failure for each of its
  // pixels.
  int wrong = 0;
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * got.width + x);
      // The band's top and bottom count scaled rows, so top is added before dividing. At scale 2
      // with top 101, y = 0 shows picture row 50 and y = 1 row 51.
      const Rgb want = UnpackPixel(picture.Pixel(x / band.scale, (band.top + y) / band.scale), picture.Order());
      const Rgb have = got.pixels[i];
      if (!got.drawn[i] || std::abs(want.r - have.r) > tolerance || std::abs(want.g - have.g) > tolerance ||
          std::abs(want.b - have.b) > tolerance) {
        ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(TerminalImages, SixelAndKittyShowTheBandPixelForPixel) {
  const GlyphBitmap glyphs = PatternFont();
  Rasterizer picture(glyphs, false);
  (void)picture.Update(AnyScreen(), 0);
  // The first text row, the last two, a band at scale 2 that starts on the second half of a
  // doubled pixel row, and scale 3. Heights of 16, 32, 59 and 48 end both inside a Sixel band and
  // on its edge.
  const PictureBand bands[] = {{1, 0, 16}, {1, 16 * 23, 400}, {2, 32 * 3 + 5, 32 * 5}, {3, 0, 48}};
  for (const PictureBand& band : bands) {
    SCOPED_TRACE("scale " + std::to_string(band.scale) + " rows " + std::to_string(band.top));
    ExpectBand(DecodeSixel(SixelImage(picture, band)), picture, band, 2);
    ExpectBand(DecodeKitty(KittyImage(picture, band, 3, 7)), picture, band, 0);
  }
}

TEST(TerminalImages, SixelRegistersRoundToTheVgasValues) {
  for (std::uint8_t channel : {0x00, 0x55, 0xAA, 0xFF}) {
    const int percent = SixelPercent(channel);
    // The same rounding as in DecodeSixel: 0xAA is 170, sent as 67 %, and comes back as 171.
    const int back = (percent * 255 + 50) / 100;
    EXPECT_LE(std::abs(back - channel), 2) << int(channel);
  }
  EXPECT_EQ(SixelPercent(0xAA), 67);
  EXPECT_EQ(SixelPercent(0x55), 33);
}

TEST(TerminalImages, KittyPiecesAreAtMost4096BytesAndOnlyTheFirstSaysWhatItIs) {
  const GlyphBitmap glyphs = PatternFont();  // the rasterizer keeps a reference
  Rasterizer picture(glyphs, false);
  (void)picture.Update(AnyScreen(), 0);
  // All 400 rows, so that the data is too long for a single piece.
  const std::string image = KittyImage(picture, {1, 0, 400}, 0, 3);
  int pieces = 0;
  for (std::size_t at = image.find("\x1b_G"); at != std::string::npos; at = image.find("\x1b_G", at + 1)) {
    const std::size_t semicolon = image.find(';', at);
    const std::size_t end = image.find("\x1b\\", semicolon);
    EXPECT_LE(end - semicolon - 1, 4096u);
    EXPECT_EQ(image.substr(at, semicolon - at).find("a=T") != std::string::npos, pieces == 0);
    ++pieces;
  }
  // With one piece the check on the later ones would have tested nothing.
  EXPECT_GT(pieces, 1);
  EXPECT_NE(image.rfind("m=0;"), std::string::npos);
}

TEST(TerminalImages, ThePictureIsScaledByTheLargestMultipleThatKeepsACellInACell) {
  EXPECT_EQ(PictureScale(8, 17), 1);
  EXPECT_EQ(PictureScale(9, 16), 1);
  EXPECT_EQ(PictureScale(18, 33), 2);
  EXPECT_EQ(PictureScale(20, 40), 2);
  // Both directions must fit: 30 dots hold three cells of 8, but 40 rows hold only two of 16, so
  // the scale is 2.
  EXPECT_EQ(PictureScale(30, 40), 2);
}

// kitty's rows follow a scroll by moving the images they have: a line down
// moves 22 rows' images, sends the new row and the status row, and deletes
// the images of the row that left and of the old status row.
TEST(KittyRows, ALineDownMovesTheImagesAndSendsOnlyTheNewRows) {
  TerminalCapabilities caps;
  std::string error;
  ASSERT_TRUE(LoadTerminalCapabilities("xterm-256color", caps, error)) << error;
  const GlyphBitmap glyphs = PatternFont();
  Rasterizer picture(glyphs, false);
  VideoMemory video = AnyScreen();
  KittyRows rows;
  const std::string first = rows.Put(picture, picture.Update(video, 0), 1, 16, caps);
  const auto count = [](const std::string& bytes, const std::string& what) {
    int n = 0;
    for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(first, "a=T"), 25);
  // Rows 3 to 24 move to 2 to 23, which makes the 22 moves expected below; row 1 stays and must
  // cost nothing. Row 24 is filled with new text and one cell changes in row 25, enough to send
  // that row's image anew.
  video.Scroll(2, 1, 24, 80, 1, {' ', 0x1E});
  video.At(25, 10) = {'x', 0x1F};
  for (int column = 1; column <= 80; ++column) video.At(24, column) = {static_cast<std::uint8_t>('a' + column % 26), 0x3E};
  // Put compares with what the same KittyRows sent before, so the order of these calls matters.
  const std::string down = rows.Put(picture, picture.Update(video, 0), 1, 16, caps);
  EXPECT_EQ(count(down, "a=p"), 22);
  EXPECT_EQ(count(down, "a=T"), 2);
  EXPECT_EQ(count(down, "a=d,d=I"), 2);
  EXPECT_EQ(rows.Put(picture, picture.Update(video, 0), 1, 16, caps), "") << "nothing changed, nothing sent";
  EXPECT_EQ(rows.Forget(), KittyDeleteAll());
}

// One terminal's replies in a single string, and what must be read from them. The size reply names
// height before width: "6;20;10t" is a cell 10 wide and 20 high.
struct Answer {
  const char* what;
  std::string replies;
  bool complete;
  PictureForm form;
  int cellWidth, cellHeight;
};

TEST(TerminalPictures, AnswersNameTheFormAndTheCellSize) {
  // Sixel is the attribute 4 standing alone in DA1's list, so 14 and 64 do not count. Where
  // kitty's OK and Sixel both come, Sixel wins, whichever was read first.
  const Answer answers[] = {
      {"xterm -ti vt340", "\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;22c", true, PictureForm::Sixel, 10, 20},
      {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[6;18;9t\x1b[?62;c", true, PictureForm::Kitty, 9, 18},
      {"konsole (both: Sixel)", "\x1b[6;17;8t\x1b[?62;1;4c\x1b_Gi=31;OK\x1b\\\x1b[?62;1;4c", true, PictureForm::Sixel, 8, 17},
      {"a VTE terminal", "\x1b[?65;1;9c", true, PictureForm::None, 0, 0},
      {"4 among others only", "\x1b[?64;14;c", true, PictureForm::None, 0, 0},
      {"not yet answered", "\x1b[6;20;10t", false, PictureForm::None, 10, 20},
  };
  for (const Answer& a : answers) {
    // Fresh for each case, so no form or size carries over from the one before.
    TerminalPictures pictures;
    EXPECT_EQ(ReadPictureReplies(a.replies, pictures), a.complete) << a.what;
    if (!a.complete) continue;
    EXPECT_EQ(pictures.form, a.form) << a.what;
    EXPECT_EQ(pictures.cellWidth, a.cellWidth) << a.what;
    EXPECT_EQ(pictures.cellHeight, a.cellHeight) << a.what;
  }
  // DA1 comes last, so its answer ends the wait after the others; kitty's
  // query goes only to a VT220 or later, which does not show it.
  EXPECT_TRUE(PictureQueryBytes().ends_with("\x1b[c"));
  EXPECT_TRUE(KittyQueryBytes().ends_with("\x1b[c"));
  EXPECT_EQ(PictureQueryBytes().find("\x1b_"), std::string::npos);
  // DA1's first number decides: 62 and 65 pass, 1 and 6 do not, and a size reply in front does no
  // harm.
  EXPECT_TRUE(AnswersAsVt220("\x1b[?62;c"));
  EXPECT_TRUE(AnswersAsVt220("\x1b[6;20;10t\x1b[?65;1;9c"));
  EXPECT_FALSE(AnswersAsVt220("\x1b[?1;2c"));  // libvterm
  EXPECT_FALSE(AnswersAsVt220("\x1b[?6c"));    // the linux console
}

}  // namespace
}  // namespace platform
