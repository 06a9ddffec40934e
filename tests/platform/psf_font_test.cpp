// PSF fonts from bytes (both versions, with and without a Unicode table, and
// the ways a file can be wrong), the glyph bitmap written as PSF and read
// back, the table text of console-data's code pages, and the fonts of the
// system read at run time: the VGA TrueType font and a console font draw
// their shared glyphs alike, and a console font without a table is read by
// its code page's.
#include "platform/pixels/psf_font.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/pixel_files/font_files.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

using platform::GlyphBitmap;
using platform::PsfProblem;
using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint8_t Dots(int glyph, int row) { return static_cast<std::uint8_t>(glyph * 7 + row * 13 + 1); }

Bytes Psf1(int height = 16, bool mode512 = false, bool table = false) {
  Bytes out = {0x36, 0x04, static_cast<std::uint8_t>((mode512 ? 1 : 0) | (table ? 2 : 0)), static_cast<std::uint8_t>(height)};
  const int glyphs = mode512 ? 512 : 256;
  for (int g = 0; g < glyphs; ++g) {
    for (int r = 0; r < height; ++r) out.push_back(Dots(g, r));
  }
  return out;
}

// A PSF2 font of `count` glyphs; with a table, glyph g carries the character
// of cell byte 255 - g, so it is in reverse order.
Bytes Psf2(std::uint32_t count = 256, std::uint32_t width = 8, bool table = true) {
  Bytes out = {0x72, 0xB5, 0x4A, 0x86};
  for (std::uint32_t v : {0u, 32u, table ? 1u : 0u, count, 16u, 16u, width}) Put32(out, v);
  for (std::uint32_t g = 0; g < count; ++g) {
    for (int r = 0; r < 16; ++r) out.push_back(Dots(static_cast<int>(g), r));
  }
  if (!table) return out;
  for (std::uint32_t g = 0; g < count; ++g) {
    std::string entry;
    // The blank bytes 0 and 255 are no characters of their own.
    if (g > 0 && g < 255) platform::AppendUtf8(entry, platform::GlyphOf(static_cast<unsigned char>(255 - g)));
    // A sequence (a letter and a combining accent) names no single character.
    entry += "\xFE" "e\xCC\x81";
    out.insert(out.end(), entry.begin(), entry.end());
    out.push_back(0xFF);
  }
  return out;
}

TEST(PsfFont, WithoutATableTheFontsOrderIsKept) {
  for (const Bytes& font : {Psf1(), Psf1(16, true), Psf2(256, 8, false)}) {
    GlyphBitmap glyphs;
    ASSERT_EQ(platform::ReadPsf(font, glyphs), PsfProblem::None);
    for (int b : {0, 1, 65, 200, 255}) {
      for (int r = 0; r < 16; ++r) ASSERT_EQ(glyphs.Row(static_cast<unsigned char>(b), r), Dots(b, r)) << b;
    }
  }
}

TEST(PsfFont, WithATableEachByteGetsTheGlyphOfItsCharacter) {
  GlyphBitmap glyphs;
  ASSERT_EQ(platform::ReadPsf(Psf2(), glyphs), PsfProblem::None);
  for (int b : {1, 65, 0x82, 0xC4, 254}) {
    EXPECT_EQ(glyphs.Row(static_cast<unsigned char>(b), 3), Dots(255 - b, 3)) << b;
  }
  // 0 and 255 stay blank; the space is the font's.
  EXPECT_EQ(glyphs.Row(0, 3), 0);
  EXPECT_EQ(glyphs.Row(255, 3), 0);
  EXPECT_EQ(glyphs.Row(' ', 3), Dots(255 - ' ', 3));
}

TEST(PsfFont, AVersionOneTableIsReadToo) {
  Bytes font = Psf1(16, false, true);
  // Glyph g carries U+2500 + g; cell byte 0xC4 (─, U+2500) is then glyph 0.
  for (int g = 0; g < 256; ++g) {
    for (std::uint16_t v : {static_cast<std::uint16_t>(0x2500 + g), std::uint16_t{0xFFFE}, std::uint16_t{'x'}, std::uint16_t{0xFFFF}}) {
      font.push_back(static_cast<std::uint8_t>(v));
      font.push_back(static_cast<std::uint8_t>(v >> 8));
    }
  }
  GlyphBitmap glyphs;
  ASSERT_EQ(platform::ReadPsf(font, glyphs), PsfProblem::None);
  EXPECT_EQ(glyphs.Row(0xC4, 5), Dots(0, 5));
  EXPECT_EQ(glyphs.Row(0xB3, 5), Dots(2, 5));  // │ U+2502
  EXPECT_EQ(glyphs.Row('x', 5), 0) << "x only stood in a sequence";
}

TEST(PsfFont, RefusesWhatIsNoUsableFont) {
  Bytes cutTable = Psf2();
  cutTable.resize(cutTable.size() - 3);
  Bytes cutGlyphs = Psf1();
  cutGlyphs.resize(1000);
  const Bytes whole = Psf2();
  const Bytes cutHeader(whole.begin(), whole.begin() + 20);
  struct Case {
    const char* what;
    Bytes bytes;
    PsfProblem problem;
  };
  const Case cases[] = {
      {"empty", {}, PsfProblem::NotPsf},
      {"text", {'h', 'a', 'l', 'l', 'o'}, PsfProblem::NotPsf},
      {"PSF1 header only", {0x36, 0x04}, PsfProblem::Truncated},
      {"PSF1 glyphs cut", cutGlyphs, PsfProblem::Truncated},
      {"PSF1 8 x 14", Psf1(14), PsfProblem::WrongSize},
      {"PSF2 9 wide", Psf2(256, 9), PsfProblem::WrongSize},
      {"PSF2 100 glyphs", Psf2(100), PsfProblem::WrongSize},
      {"PSF2 table cut", cutTable, PsfProblem::Truncated},
      {"PSF2 header cut", cutHeader, PsfProblem::Truncated},
  };
  for (const Case& c : cases) {
    GlyphBitmap glyphs;
    glyphs.Row('A', 0) = 0x5A;
    EXPECT_EQ(platform::ReadPsf(c.bytes, glyphs), c.problem) << c.what;
    EXPECT_EQ(glyphs.Row('A', 0), 0x5A) << c.what << ": the glyphs were touched";
  }
}

TEST(PsfFont, WrittenGlyphsReadBackTheSame) {
  // Every byte, the blank ones 0 and 255 too: a font without a table may draw
  // them, and the page's font must show what the window shows.
  GlyphBitmap glyphs;
  for (int b = 0; b < 256; ++b) {
    for (int r = 0; r < 16; ++r) glyphs.Row(static_cast<unsigned char>(b), r) = Dots(b, r);
  }
  const Bytes written = platform::WritePsf(glyphs);
  ASSERT_EQ(written[0], 0x72);
  GlyphBitmap read;
  ASSERT_EQ(platform::ReadPsf(written, read), PsfProblem::None);
  EXPECT_EQ(read, glyphs);
}

GlyphBitmap Loaded(const std::string& path) {
  GlyphBitmap glyphs;
  std::string message;
  EXPECT_TRUE(platform::LoadFont(path, glyphs, message)) << message;
  return glyphs;
}

TEST(FontFiles, TheVgaFontAndAConsoleFontDrawSharedGlyphsAlike) {
  const GlyphBitmap ttf = Loaded(std::string(platform::kDefaultFontPath));
  const GlyphBitmap psf = Loaded("/usr/share/consolefonts/default8x16.psf.gz");
  for (unsigned char b : {0x41, 0x67, 0x82, 0x03, 0xB0, 0xC4, 0xC5, 0xDB}) {
    for (int r = 0; r < 16; ++r) ASSERT_EQ(ttf.Row(b, r), psf.Row(b, r)) << "byte " << int{b} << ", dot row " << r;
  }
  // The VGA's A: its top in dot row 2, its baseline in row 11.
  EXPECT_EQ(ttf.Row('A', 1), 0);
  EXPECT_EQ(ttf.Row('A', 2), 0x10);
  EXPECT_EQ(ttf.Row('A', 11), 0xC6);
  EXPECT_EQ(ttf.Row('A', 12), 0);
}

std::string Gunzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  std::string out;
  char buffer[4096];
  for (int n; file != nullptr && (n = gzread(file, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  if (file != nullptr) gzclose(file);
  return out;
}

bool SameGlyph(const GlyphBitmap& a, unsigned char at, const GlyphBitmap& b, unsigned char from) {
  for (int r = 0; r < 16; ++r) {
    if (a.Row(at, r) != b.Row(from, r)) return false;
  }
  return true;
}

// console-data's cp850 font has no table of its own: it is read by the table
// console-data ships for code page 850, and what 850 lacks (the viewer's
// frame corners among it) is the VGA font's; a copy under a name of no code
// page keeps its own order.
TEST(FontFiles, AConsoleFontIsReadByTheTableOfItsCodePage) {
  test_support::ScratchDir dir;
  const GlyphBitmap ownOrder = Loaded(dir.Write("eigen.psf", Gunzip("/usr/share/consolefonts/cp850-8x16.psf.gz")));
  const GlyphBitmap font = Loaded("/usr/share/consolefonts/cp850-8x16.psf.gz");
  const GlyphBitmap vga = Loaded(std::string(platform::kDefaultFontPath));
  const struct {
    unsigned char byte;  // code page 437
    int at850;           // where code page 850 has its character; -1: it has none
  } cases[] = {
      {'A', 'A'}, {0x82, 0x82} /* é */, {0x9B, 0xBD} /* ¢ */, {0x9D, 0xBE} /* ¥ */, {0xE1, 0xE1} /* ß */,
      {0xCD, 0xCD} /* ═ */, {0xB3, 0xB3} /* │ */, {0xD5, -1} /* ╒ */, {0xB8, -1} /* ╕ */, {0xD4, -1} /* ╘ */,
      {0xBE, -1} /* ╛ */, {0xE0, -1} /* α */,
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::GlyphUtf8(c.byte));
    if (c.at850 >= 0) {
      EXPECT_TRUE(SameGlyph(font, c.byte, ownOrder, static_cast<unsigned char>(c.at850)));
    } else {
      EXPECT_TRUE(SameGlyph(font, c.byte, vga, c.byte));
      EXPECT_FALSE(SameGlyph(font, c.byte, ownOrder, c.byte)) << "850's own character at that place";
    }
  }
  EXPECT_FALSE(SameGlyph(ownOrder, 0xD5, vga, 0xD5)) << "in its own order 0xD5 is 850's dotless i";
}

// A font's table in the text form of console-data's code-page tables.
TEST(FontTable, TheTextFormWithRangesIdemAndRemarks) {
  const platform::GlyphTable table = platform::ReadTableText(
      "# a remark\n"
      "0x9b\tU+00f8 # at the end too\n"
      "0x04 U+2666 U+25c6\n"
      "0x41-0x43 idem\n"
      "0xb0-0xb2 U+2591-U+2593\n"
      "0x20 U+00f8\n"       // a character given twice: the first place counts
      "012 U+263a\n"        // octal, as C writes it
      "0x1ff U+0042\n"      // beyond the font's 256 glyphs
      "0x07-0x05 idem\n"    // a range backwards
      "0x08-0x09 U+2190\n"  // two places, one character
      "zz U+2191\n0x0a X+2192\n0x0b\n",
      256);
  const std::vector<std::pair<char32_t, std::size_t>> want = {
      {U'ø', 0x9B}, {U'♦', 0x04}, {U'◆', 0x04}, {U'A', 0x41}, {U'B', 0x42}, {U'C', 0x43},
      {U'░', 0xB0}, {U'▒', 0xB1}, {U'▓', 0xB2}, {U'☺', 10},
  };
  EXPECT_EQ(table.size(), want.size());
  for (const auto& [ch, glyph] : want) {
    const auto found = table.find(ch);
    ASSERT_NE(found, table.end()) << static_cast<std::uint32_t>(ch);
    EXPECT_EQ(found->second, glyph) << static_cast<std::uint32_t>(ch);
  }
}

std::string Gzip(const std::string& bytes) {
  std::string out(compressBound(static_cast<uLong>(bytes.size())) + 64, '\0');
  z_stream stream{};
  deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

TEST(FontFiles, AFontThatCannotServeIsNamedWithItsPackage) {
  test_support::ScratchDir dir;
  const Bytes small = Psf1(8);
  struct Case {
    std::string path;
    std::string says;
  };
  const Case cases[] = {
      {"/usr/share/fonts/pc/Px_Missing.ttf", "ontbreekt; installeer het pakket fonts-pc, of kies met --font een ander"},
      {"/usr/share/consolefonts/missing.psf.gz", "ontbreekt; installeer het pakket console-data, of kies met --font"},
      {"/geen/lettertype.ttf", "ontbreekt; kies met --font een ander, zoals die uit de pakketten fonts-pc en console-data"},
      {dir.Write("text.ttf", "geen lettertype\n"), "is beschadigd of geen lettertype"},
      {dir.Write("damaged.psf.gz", std::string("\x1F\x8B\x08\x00garbage", 11)), "is beschadigd (het uitpakken mislukt)"},
      {dir.Write("bomb.psf.gz", Gzip(std::string(5u << 20, '\0'))), "is beschadigd (het uitpakken mislukt)"},
      {dir.Write("small.psf", std::string(small.begin(), small.end())), "heeft geen tekens van 8 x 16 punten"},
      {dir.Write("cut.psf", std::string(small.begin(), small.begin() + 100)), "heeft geen tekens van 8 x 16 punten"},
      {dir.MakeDir("folder.ttf"), "is niet te lezen: het is een map"},
  };
  for (const Case& c : cases) {
    GlyphBitmap glyphs;
    std::string message;
    EXPECT_FALSE(platform::LoadFont(c.path, glyphs, message)) << c.path;
    EXPECT_NE(message.find("het lettertype " + c.path + " "), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_NE(message.find("pakket"), std::string::npos) << message;
  }
}

}  // namespace
