// The index file MENU.IDX.
#include "menu/index_file.hpp"

#include <gtest/gtest.h>

namespace {

// Of these lines three become entries. The comment, the blank line, the second heading, the two
// paths that leave the disk, the name with an escape character and the line after Ctrl-Z all yield
// none.
TEST(ParseIndexFile, ReadsHeadingNamesAndTitles) {
  const auto index = menu::ParseIndexFile(
      "; het menu van deze diskette\r\n"
      "\r\n"
      "* QEL - Jaargang 2 Nr. 2\r\n"
      "* een tweede kop telt niet\r\n"
      "VOORWRD.TXT   Voorwoord van de redaktie  \r\n"
      "\t\"LANGE NAAM.TXT\"\tMet blanks in de naam\n"
      "LESSEN\\LES3.TXT\n"
      "../GEHEIM.TXT  buiten de diskette\n"
      "/etc/passwd  ook buiten\n"
      "\"WIS\x1B[2J.TXT\"  een stuurteken in de naam\n"
      "\x1A" "NA.TXT  na Ctrl-Z\n");
  EXPECT_EQ(index.heading, "QEL - Jaargang 2 Nr. 2");
  ASSERT_EQ(index.entries.size(), 3u);
  EXPECT_EQ(index.entries[0].fileName, "VOORWRD.TXT");
  EXPECT_EQ(index.entries[0].title, "Voorwoord van de redaktie");
  EXPECT_EQ(index.entries[1].fileName, "LANGE NAAM.TXT");
  EXPECT_EQ(index.entries[1].title, "Met blanks in de naam");
  // The backslash of DOS becomes a slash, so the name can be used as a path here.
  EXPECT_EQ(index.entries[2].fileName, "LESSEN/LES3.TXT");
  EXPECT_EQ(index.entries[2].title, "");
}

// The name has to match the bytes on the disk, so it is not converted; the title goes to the
// screen, where 0xC3 0xA9 becomes 0x82.
TEST(ParseIndexFile, TitlesInUtf8BecomeCodePage437AndNamesKeepTheirBytes) {
  const auto utf8 = menu::ParseIndexFile("CAF\xC3\x89.TXT  Een \xC3\xA9\xC3\xA9n-twee\n");
  ASSERT_EQ(utf8.entries.size(), 1u);
  EXPECT_EQ(utf8.entries[0].fileName, "CAF\xC3\x89.TXT");
  EXPECT_EQ(utf8.entries[0].title, "Een \x82\x82n-twee");
  // A lone 0x82 cannot start a UTF-8 character, so this text is taken as code page 437 already.
  const auto cp437 = menu::ParseIndexFile("KLOK.TXT  Wijzers \x82n cijfers\n");
  EXPECT_EQ(cp437.entries[0].title, "Wijzers \x82n cijfers");
}

// Left in place, the three bytes of the mark would stand before the asterisk and the line would
// not be seen as a heading.
TEST(ParseIndexFile, AByteOrderMarkBeforeTheHeadingIsNoPartOfIt) {
  const auto index = menu::ParseIndexFile("\xEF\xBB\xBF* Caf\xC3\xA9\r\nA.TXT  \xC3\xA9\xC3\xA9n\r\n");
  EXPECT_EQ(index.heading, "Caf\x82");
  ASSERT_EQ(index.entries.size(), 1u);
  EXPECT_EQ(index.entries[0].fileName, "A.TXT");
  EXPECT_EQ(index.entries[0].title, "\x82\x82n");
}

}  // namespace
