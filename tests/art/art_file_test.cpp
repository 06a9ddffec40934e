// Pictures told by their content, and drawn whole: the width and the iCE
// colours SAUCE gives, its block never drawn, a UTF-8 picture decoded, and
// files that are no picture (or none to read) left to the viewer.
#include "art/art_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/scratch_dir.hpp"

namespace art {
namespace {

// The layout of a real file: the picture, the end-of-file byte 0x1A, then the comments and the
// record.
std::string WithSauce(const std::string& picture, SauceRecord record) { return picture + "\x1A" + SauceBytes(record); }

// A record for an ANSI picture of the given width. Bit 0 of flags asks for iCE colours.
SauceRecord AnsiRecord(int columns, std::uint8_t flags) {
  SauceRecord r;
  r.title = "Logo";
  r.dataType = kSauceCharacter;
  r.fileType = kSauceAnsi;
  // The field has 16 bits, so a width above 65535 would wrap round.
  r.typeInfo[0] = static_cast<std::uint16_t>(columns);
  r.flags = flags;
  // A comment puts its own block before the record, so a reader that took off the record alone
  // would leave these letters in the picture.
  r.comments = {"COMMENTAAR"};
  return r;
}

// The cases fix what outweighs what: a data type in SAUCE beats both name and content, and NUL
// bytes beat the name. Without them .ans and .ice are enough alone, .nfo and .asc need one
// sequence, and for other names two colour sequences are too few, but two and a move will do.
TEST(ArtFile, WhatIsAPicture) {
  SauceRecord binary;
  binary.dataType = 5;
  SauceRecord none;  // data type 0: the content decides
  const struct {
    const char* name;
    // The case with NUL bytes gives its length, 8, or the string would end after "MZ".
    std::string bytes;
    std::string fileName;
    bool art;
  } cases[] = {
      {"SAUCE says ANSI, without a sequence", WithSauce("plain", AnsiRecord(80, 0)), "LOGO.TXT", true},
      {"SAUCE says binary text", WithSauce("\x1B[0mA", binary), "LOGO.ANS", false},
      {"SAUCE says nothing: sequences", WithSauce("\x1B[1;31mA\x1B[0m\x1B[2C", none), "X", true},
      {"a text of colours and moves", "Hallo \x1B[0;1;33mwereld\x1B[0m\x1B[5CB\r\n", "LEESMIJ.TXT", true},
      {"a text with two colours", "Hallo \x1B[0;1;33mwereld\x1B[0m\r\n", "LEESMIJ.TXT", false},
      {"a coloured text named as a BBS's texts were", "Hallo \x1B[0;1;33mwereld\r\n", "BBS.NFO", true},
      {"one sequence in an .ASC", "A\x1B[5CB", "X.ASC", true},
      {"one sequence in a text", "A\x1B[5CB", "A.DOC", false},
      {"a plain text", "Hallo wereld\r\n", "LEESMIJ.TXT", false},
      {"a plain text named as art often is", "Hallo wereld\r\n", "R.ASC", false},
      {"a plain text named as only art is", "Hallo wereld\r\n", "logo.ans", true},
      {"ICE is art's name too", "Hallo\r\n", "LOGO.ICE", true},
      {"an arrow, not a sequence", "\x1B zonder haak, \x1B[ zonder einde", "X.TXT", false},
      {"a sequence the driver lacks", "\x1B[?25l", "X.TXT", false},
      {"a program: NUL bytes", std::string("MZ\0\0\x1B[0m", 8), "X.ANS", false},
  };
  for (const auto& c : cases) {
    const SauceBlock block = FindSauce(c.bytes);
    // The content is judged without the block. Where no record is found its length is 0 and all
    // the bytes are passed.
    EXPECT_EQ(LooksLikeArt(std::string_view(c.bytes).substr(0, c.bytes.size() - block.length), block, c.fileName),
              c.art)
        << c.name;
  }
}

TEST(ArtFile, SauceGivesTheWidthAndTheIceColoursAndItsBlockIsNeverDrawn) {
  // The second row moves 131 columns on from column 1, so Z reaches column 132 only if SAUCE's
  // width is used; at 80 columns it would stop at the edge.
  const ArtPicture picture = DrawArt(WithSauce("\x1B[5;44mA\r\n\x1B[131CZ", AnsiRecord(132, 0x01)));
  EXPECT_EQ(picture.canvas.Columns(), 132);
  EXPECT_TRUE(picture.iceColours);
  ASSERT_TRUE(picture.sauce);
  EXPECT_EQ(picture.sauce->title, "Logo");
  EXPECT_EQ(picture.sauce->comments.at(0), "COMMENTAAR");
  ASSERT_EQ(picture.canvas.Rows(), 2);  // nothing of the block below the picture
  // Blink 0x80, background 1 and foreground 7 make 0x97. The cell keeps the blink bit under iCE
  // colours too; iceColours tells how to read it.
  EXPECT_EQ(picture.canvas.At(1, 1), (platform::Cell{'A', 0x97}));
  EXPECT_EQ(picture.canvas.At(2, 132).ch, 'Z');
}

TEST(ArtFile, WithoutSauceEightyColumnsInBlinkingColours) {
  const ArtPicture picture = DrawArt("\x1B[5mA");
  EXPECT_EQ(picture.canvas.Columns(), kArtColumns);
  EXPECT_FALSE(picture.iceColours);
  EXPECT_FALSE(picture.sauce);
  // A width of 0 in SAUCE is none given.
  EXPECT_EQ(DrawArt(WithSauce("A", AnsiRecord(0, 0))).canvas.Columns(), kArtColumns);
}

TEST(ArtFile, AUtf8PictureIsDecodedIntoItsGlyphs) {
  // ═╗ and ← as UTF-8: the arrow is the PC's glyph 27, not an escape.
  const ArtPicture picture = DrawArt("\x1B[31m\xE2\x95\x90\xE2\x95\x97\xE2\x86\x90[0m");
  EXPECT_EQ(picture.canvas.At(1, 1), (platform::Cell{0xCD, 0x04}));
  EXPECT_EQ(picture.canvas.At(1, 2), (platform::Cell{0xBB, 0x04}));
  // Run as an escape, this byte would take "[0m" with it as a reset, and the next cell would hold
  // no bracket.
  EXPECT_EQ(picture.canvas.At(1, 3), (platform::Cell{0x1B, 0x04}));
  EXPECT_EQ(picture.canvas.At(1, 4), (platform::Cell{'[', 0x04}));
}

TEST(ArtFile, FilesAreReadWholeOnlyWhenTheyArePictures) {
  test_support::ScratchDir scratch;
  const std::string art = scratch.Write("LOGO.ANS", WithSauce("\x1B[1;32mQEL", AnsiRecord(80, 0)));
  const std::string text = scratch.Write("LEESMIJ.TXT", "Gewoon tekst\r\n");
  const ArtGlance glance = GlanceAtFile(art);
  EXPECT_TRUE(glance.isArt);
  ASSERT_TRUE(glance.sauce);
  EXPECT_EQ(glance.sauce->title, "Logo");
  const std::optional<ArtPicture> picture = ReadArtFile(art);
  ASSERT_TRUE(picture);
  // Green is 2 and bold adds 8, hence 0x0A.
  EXPECT_EQ(picture->canvas.At(1, 3), (platform::Cell{'L', 0x0A}));
  EXPECT_FALSE(ReadArtFile(text));
  EXPECT_FALSE(GlanceAtFile(text).isArt);
  // The name alone would do for a file, but this is a directory.
  EXPECT_FALSE(GlanceAtFile(scratch.MakeDir("MAP.ANS")).isArt);
  EXPECT_FALSE(GlanceAtFile(scratch.File("WEG.ANS")).isArt);
  const std::string fifo = scratch.File("PIJP.ANS");
  // Nothing ever writes to this pipe, so a reader that waited would hang the test rather than fail
  // it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ReadArtFile(fifo));  // opened without waiting for a writer, and no regular file
}

}  // namespace
}  // namespace art
