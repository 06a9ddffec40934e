// tavrex --png on ANSI pictures, the real programs (tavrex handing over to
// the site writer): the PNG read back row by row and held, cell for cell,
// against the rasterizer's drawing of the ANSI driver's canvas 25 rows at a
// time, as a screen of the VGA drew them; a 64000-row picture whole (past
// libpng's usual million rows); 8-dot cells where SAUCE asks; a text's
// first screen beside it; and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art_file.hpp"
#include "platform/pc/video_memory.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "tests/support/art_files.hpp"
#include "tests/support/png_rows_reading.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

constexpr int kScreenRows = 25;

class TavrexArtPng : public ::testing::Test {
 protected:
  TavrexArtPng() {
    std::string message;
    EXPECT_TRUE(platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) << message;
  }

  test_support::ProcessResult Png(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {TAVREX_EXE, "--png"};
    argv.insert(argv.end(), args.begin(), args.end());
    return test_support::RunProcess(argv, scratch.Path());
  }

  // The first cell whose pixels in the PNG at path differ from what the
  // rasterizer draws of the canvas's rows first .. last; empty when none.
  std::string FirstDifference(const std::string& path, const art::ArtPicture& picture, int first, int last) {
    test_support::PngShape shape;
    std::vector<std::vector<std::uint8_t>> rows;
    const bool read = test_support::ReadPngRows(path, shape, [&](int y, const std::vector<std::uint8_t>& indices) {
      if (y >= (first - 1) * 16 && y < last * 16) rows.push_back(indices);
    });
    if (!read) return "no PNG to read";
    if (shape.height != picture.canvas.Rows() * 16) return "height " + std::to_string(shape.height);
    platform::Rasterizer rasterizer(glyphs, false);
    for (int top = first; top <= last; top += kScreenRows) {
      platform::VideoMemory screen(std::min(kScreenRows, last - top + 1), picture.canvas.Columns());
      screen.SetCursorVisible(false);
      screen.SetBrightBackgrounds(picture.iceColours);
      for (int r = 1; r <= screen.Rows(); ++r)
        std::copy_n(picture.canvas.Row(top + r - 1).begin(), screen.Columns(), &screen.At(r, 1));
      rasterizer.Update(screen, 0);
      for (int y = 0; y < rasterizer.Height(); ++y) {
        const std::vector<std::uint8_t>& got = rows[static_cast<std::size_t>((top - first) * 16 + y)];
        for (int x = 0; x < rasterizer.Width(); ++x) {
          const platform::Rgb c = shape.palette.at(got[static_cast<std::size_t>(x)]);
          if (platform::PackPixel(c, platform::PixelOrder::Argb) != rasterizer.Pixel(x, y)) {
            return "cell row " + std::to_string(top + y / 16) + ", column " + std::to_string(x / 9 + 1);
          }
        }
      }
    }
    return {};
  }

  platform::GlyphBitmap glyphs;
  test_support::ScratchDir scratch;
};

TEST_F(TavrexArtPng, ThePictureCellForCellAsTheVgaDrewIt) {
  for (const bool ice : {false, true}) {
    const std::string bytes = test_support::ArtFile(test_support::ArtRows(200), 80, ice);
    scratch.Write("PROEF.ANS", bytes);
    const test_support::ProcessResult run = Png({"proef.ans", "proef.png"});  // found as the viewer finds files
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const art::ArtPicture picture = art::DrawArt(bytes);
    EXPECT_EQ(FirstDifference(scratch.File("proef.png"), picture, 1, picture.canvas.Rows()), "")
        << (ice ? "iCE" : "blink");
  }
}

TEST_F(TavrexArtPng, A64000RowPictureIsWrittenWhole) {
  std::string tall;
  for (int r = 1; r <= 64000; ++r)
    tall += "\x1B[" + std::to_string(31 + r % 7) + ";4" + std::to_string(r % 8) + "mRij " + std::to_string(r) +
            "\x1B[K\r\n";
  const std::string bytes = test_support::ArtFile(tall);
  scratch.Write("HOOG.ANS", bytes);
  const test_support::ProcessResult run = Png({"HOOG.ANS", "hoog.png"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const art::ArtPicture picture = art::DrawArt(bytes);
  ASSERT_EQ(picture.canvas.Rows(), 64000);
  EXPECT_EQ(FirstDifference(scratch.File("hoog.png"), picture, 63990, 64000), "");
}

TEST_F(TavrexArtPng, EightDotCellsWhereSauceAsksAndStandardOutput) {
  art::SauceRecord record;
  record.dataType = art::kSauceCharacter;
  record.fileType = art::kSauceAnsi;
  record.typeInfo[0] = 40;
  record.flags = 0x02;  // 8-dot letters
  scratch.Write("SMAL.ANS", "\x1B[1;33mACHT\x1A" + art::SauceBytes(record));
  const test_support::ProcessResult run = Png({"SMAL.ANS"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  scratch.Write("smal.png", run.out);
  test_support::PngShape shape;
  ASSERT_TRUE(test_support::ReadPngRows(scratch.File("smal.png"), shape, [](int, const std::vector<std::uint8_t>&) {}));
  EXPECT_EQ(shape.width, 40 * 8);
  EXPECT_EQ(shape.height, 16);
}

// A text, and a picture asked for as a text, give their first screen; what
// cannot be read or written is told, and leaves nothing behind.
TEST_F(TavrexArtPng, ATextsFirstScreenAndWhatIsRefused) {
  scratch.Write("LEESMIJ.TXT", "Gewoon een tekst\r\n");
  scratch.Write("PROEF.ANS", test_support::ArtFile(test_support::ArtRows(40)));
  for (const std::vector<std::string>& args : {std::vector<std::string>{"LEESMIJ.TXT", "tekst.png"},
                                               std::vector<std::string>{"--text", "PROEF.ANS", "tekst.png"}}) {
    const test_support::ProcessResult run = Png(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    test_support::PngShape shape;
    ASSERT_TRUE(
        test_support::ReadPngRows(scratch.File("tekst.png"), shape, [](int, const std::vector<std::uint8_t>&) {}));
    EXPECT_EQ(shape.width, 720) << args[0];
    EXPECT_EQ(shape.height, 400) << args[0];
  }
  const struct {
    std::vector<std::string> args;
    std::string told;
  } cases[] = {
      {{"WEG.ANS", "weg.png"}, "tavrex: WEG.ANS: "},
      {{"PROEF.ANS", "geen/map/proef.png"}, "tavrex: geen/map/proef.png: "},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> before = scratch.Everything();
    const test_support::ProcessResult run = Png(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.told;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    EXPECT_EQ(scratch.Everything(), before) << c.told;
  }
  const test_support::ProcessResult many = Png({"PROEF.ANS", "a.png", "b.png"});
  EXPECT_EQ(many.exitCode, 1);
  EXPECT_NE(many.err.find("tavrex --png BESTAND [PNG]"), std::string::npos) << many.err;
}

}  // namespace
