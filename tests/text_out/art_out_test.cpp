// The text out of ANSI pictures: the UTF-8 bytes exactly (glyphs, SGR codes
// where the colours change, iCE backgrounds, each row reset and ended), the
// page's spans and classes, both without colours for NO_COLOR, every row of
// a 64000-row picture, and --text giving the bytes as the text out always
// did, without the SAUCE record.
#include "text_out/art_out.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "tests/support/art_files.hpp"
#include "tests/support/scratch_dir.hpp"
#include "text_out/text_export.hpp"

namespace text_out {
namespace {

// A picture 4 columns wide: bright red on blue, a smiley, a blinking block,
// NUL; then green text wrapping at the fourth column.
const std::string kPicture = std::string("\x1B[1;31;44mA\x1B[0m\x01\x1B[5m\xDB\x00", 22) + "\x1B[0;32mgroen";

class ArtOut : public ::testing::Test {
 protected:
  std::string Written(const art::ArtPicture& picture, ExportForm form, bool monochrome) {
    const std::string path = scratch.File("uit");
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    OutputBuffer buffer(fd);
    WriteArt(picture, form, "PLAAT.ANS", monochrome, buffer);
    EXPECT_TRUE(buffer.Flush());
    close(fd);
    return scratch.Read("uit");
  }
  std::string Exported(const std::string& file, ExportForm form, bool asText) {
    const std::string path = scratch.File("uit");
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_EQ(ExportText({form, file, {}, false, asText}, fd), 0);
    close(fd);
    return scratch.Read("uit");
  }
  test_support::ScratchDir scratch;
};

TEST_F(ArtOut, Utf8GlyphsWithTheirColoursEachRowResetAndEnded) {
  const art::ArtPicture picture = art::DrawArt(test_support::ArtFile(kPicture, 4));
  EXPECT_EQ(Written(picture, ExportForm::Utf8, false),
            "\x1b[0;91;44mA\x1b[0;37;40m☺\x1b[0;37;40;5m█ \x1b[0m\n"
            "\x1b[0;32;40mgroe\x1b[0m\n"
            "\x1b[0;32;40mn\x1b[0;37;40m   \x1b[0m\n");
  const art::ArtPicture ice = art::DrawArt(test_support::ArtFile(kPicture, 4, true));
  EXPECT_NE(Written(ice, ExportForm::Utf8, false).find("\x1b[0;37;100m█ \x1b[0m\n"), std::string::npos)
      << "iCE: a bright background, no blink";
  EXPECT_EQ(Written(picture, ExportForm::Utf8, true), "A☺█\ngroe\nn\n") << "no colours, no trailing blanks";
}

TEST_F(ArtOut, APageOfSpansInTheirColoursOnBlack) {
  const art::ArtPicture picture = art::DrawArt(test_support::ArtFile(kPicture, 4));
  const std::string page = Written(picture, ExportForm::Html, false);
  EXPECT_NE(page.find("<title>PLAAT.ANS</title>"), std::string::npos);
  EXPECT_NE(page.find(".f12 { color: #FF5555; } .b12 { background: #FF5555; }"), std::string::npos);
  EXPECT_NE(page.find("html, body { background: #000000; color: #AAAAAA; }"), std::string::npos);
  EXPECT_NE(page.find("@keyframes vga-blink"), std::string::npos);
  EXPECT_NE(page.find("<pre>\n<span class=\"f12 b1\">A</span><span class=\"f7 b0\">☺</span>"
                      "<span class=\"f7 b0 k\">█ </span>\n<span class=\"f2 b0\">groe</span>\n"),
            std::string::npos)
      << page.substr(page.find("<pre>"));
  const std::string ice = Written(art::DrawArt(test_support::ArtFile(kPicture, 4, true)), ExportForm::Html, false);
  EXPECT_NE(ice.find("<span class=\"f7 b8\">█ </span>"), std::string::npos);
  const std::string plain = Written(picture, ExportForm::Html, true);
  EXPECT_EQ(plain.find("<span"), std::string::npos);
  EXPECT_NE(plain.find("<pre>\nA☺█ \ngroe\nn   \n</pre>"), std::string::npos);
}

TEST_F(ArtOut, TheTextOutWritesAPictureWholeUnlessAskedForItsBytes) {
  std::string tall;
  for (int r = 1; r <= 64000; ++r) tall += "\x1B[" + std::to_string(31 + r % 7) + "m" + std::to_string(r) + "\r\n";
  const std::string file = scratch.Write("HOOG.ANS", test_support::ArtFile(tall));
  const std::string utf8 = Exported(file, ExportForm::Utf8, false);
  EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '\n'), 64000);
  EXPECT_TRUE(utf8.ends_with("\x1b[0;37;40m64000" + std::string(75, ' ') + "\x1b[0m\n"))
      << utf8.substr(utf8.size() - 120);
  const std::string bytes =
      Exported(scratch.Write("KORT.ANS", test_support::ArtFile("\x1B[31mrood\r\n")), ExportForm::Utf8, true);
  EXPECT_EQ(bytes, "←[31mrood\n") << "the bytes as the text out shows them, the SAUCE block left out";
}

}  // namespace
}  // namespace text_out
