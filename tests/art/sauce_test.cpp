// SAUCE records whole, with comments, cut, lying and missing: what is found,
// and how many bytes at the end are the block's rather than the picture's.
#include "art/sauce.hpp"

#include <gtest/gtest.h>

#include <string>

namespace art {
namespace {

SauceRecord Sample() {
  SauceRecord r;
  r.title = "Het QEL-logo";
  r.author = "de redaktie";
  r.group = "QEL";
  r.date = "19910901";
  r.fileSize = 17;
  r.dataType = kSauceCharacter;
  r.fileType = kSauceAnsi;
  r.typeInfo = {132, 50, 0, 0};
  r.flags = 0x05;  // iCE colours, 9-dot letters
  r.fontName = "IBM VGA";
  return r;
}

const std::string kPicture = "\x1B[1;33mQEL\x1B[0m\r\n";

TEST(Sauce, ARecordAfterThePictureAndItsEndOfFileByteReadsBackWhole) {
  const std::string record = SauceBytes(Sample());
  ASSERT_EQ(record.size(), kSauceRecordBytes);
  const SauceBlock block = FindSauce(kPicture + "\x1A" + record);
  ASSERT_TRUE(block.record);
  EXPECT_EQ(*block.record, Sample());
  EXPECT_EQ(block.length, 1 + kSauceRecordBytes);
  EXPECT_TRUE(IsAnsiPicture(*block.record));
  EXPECT_EQ(SauceColumns(*block.record), 132);
  EXPECT_TRUE(IceColours(*block.record));
  EXPECT_EQ(SpacingOf(*block.record), LetterSpacing::NineDots);
}

TEST(Sauce, TheCommentBlockBelongsToTheRecordAndItsLinesAreRead) {
  SauceRecord r = Sample();
  r.comments = {"Getekend voor het septembernummer.", "", "Veel plezier!"};
  const std::string bytes = kPicture + "\x1A" + SauceBytes(r);
  const SauceBlock block = FindSauce(bytes);
  ASSERT_TRUE(block.record);
  EXPECT_EQ(*block.record, r);
  EXPECT_EQ(block.length, 1 + 5 + 3 * kSauceCommentBytes + kSauceRecordBytes);
  EXPECT_EQ(bytes.substr(0, bytes.size() - block.length), kPicture);
}

TEST(Sauce, PaddingOfBlanksOrNulsIsNoPartOfATextAndANulEndsIt) {
  std::string record = SauceBytes(Sample());
  record.replace(7, 35, std::string("Titel\0rest", 10) + std::string(25, '\0'));
  const SauceBlock block = FindSauce(record);
  ASSERT_TRUE(block.record);
  EXPECT_EQ(block.record->title, "Titel");
  EXPECT_EQ(block.length, kSauceRecordBytes);  // no end-of-file byte: nothing more
}

// Files whose record is missing, cut or not at the very end have none: their
// every byte is the picture's.
TEST(Sauce, NoRecordWhereNoneStandsWholeAtTheEnd) {
  const std::string record = SauceBytes(Sample());
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"plain text", kPicture},
      {"empty", ""},
      {"cut short", kPicture + "\x1A" + record.substr(0, 100)},
      {"its last byte missing", kPicture + "\x1A" + record.substr(0, kSauceRecordBytes - 1)},
      {"a line end after it", kPicture + "\x1A" + record + "\r\n"},
      {"another version", kPicture + "\x1A" + "SAUCE01" + record.substr(7)},
  };
  for (const auto& c : cases) {
    const SauceBlock block = FindSauce(c.bytes);
    EXPECT_FALSE(block.record) << c.name;
    EXPECT_EQ(block.length, 0u) << c.name;
  }
}

// A record that lies about its comments or the file's size is taken for
// what stands there: no comment block where none is, and the picture is
// what lies before the record, whatever size it claims.
TEST(Sauce, ALyingRecordIsTakenForWhatStandsThere) {
  SauceRecord r = Sample();
  r.fileSize = 0xFFFFFFFF;
  std::string record = SauceBytes(r);
  for (const int claimed : {1, 3, 255}) {
    record[104] = static_cast<char>(claimed);
    const std::string bytes = kPicture + "\x1A" + record;
    const SauceBlock block = FindSauce(bytes);
    ASSERT_TRUE(block.record) << claimed;
    EXPECT_TRUE(block.record->comments.empty()) << claimed;
    EXPECT_EQ(block.length, 1 + kSauceRecordBytes) << claimed;
    EXPECT_EQ(block.record->fileSize, 0xFFFFFFFFu);
  }
  // A comment block where the count says, but without its "COMNT": the bytes stay the picture's.
  record[104] = 1;
  const std::string lines(kSauceCommentBytes + 5, 'x');
  EXPECT_EQ(FindSauce(lines + record).length, kSauceRecordBytes);
}

TEST(Sauce, OnlyCharacterDataDrawnAsAnsiIsAPictureOfOurs) {
  SauceRecord r = Sample();
  const struct {
    std::uint8_t dataType, fileType;
    bool ansi;
  } cases[] = {
      {1, 0, true},   {1, 1, true},  {1, 2, true},   // ASCII, ANSI, ANSI animation
      {1, 3, false},  {1, 4, false}, {1, 5, false},  // RIP, PCBoard, Avatar
      {5, 80, false}, {6, 0, false}, {0, 0, false},  // binary text, XBin, none
  };
  for (const auto& c : cases) {
    r.dataType = c.dataType;
    r.fileType = c.fileType;
    EXPECT_EQ(IsAnsiPicture(r), c.ansi) << int(c.dataType) << "/" << int(c.fileType);
    EXPECT_EQ(SauceColumns(r), c.ansi ? 132 : 0);
    EXPECT_EQ(IceColours(r), c.ansi);
  }
  r.flags = 0x02;
  EXPECT_EQ(SpacingOf(r), LetterSpacing::EightDots);
  r.flags = 0x06;
  EXPECT_EQ(SpacingOf(r), LetterSpacing::Unsaid);
}

TEST(Sauce, TextsLongerThanTheirFieldsAndMoreThan255CommentsAreCut) {
  SauceRecord r = Sample();
  r.title = std::string(50, 'T');
  r.comments.assign(300, std::string(70, 'c'));
  const SauceBlock block = FindSauce(SauceBytes(r));
  ASSERT_TRUE(block.record);
  EXPECT_EQ(block.record->title, std::string(35, 'T'));
  ASSERT_EQ(block.record->comments.size(), kSauceMostComments);
  EXPECT_EQ(block.record->comments[0], std::string(64, 'c'));
  EXPECT_EQ(block.length, kSauceMostBlockBytes - 1);
}

}  // namespace
}  // namespace art
