// The listings of unzip and mdir as qel reads them, and the names and sizes
// they must keep.
#include <gtest/gtest.h>

#include "launcher/floppy_image.hpp"
#include "launcher/zip_archive.hpp"

namespace {

using launcher::CopyProblem;

// The text that unzip and mdir print is given to the parsers as literals, so no archive, image or
// outside program is needed. ParseZipListing turns its text into entries or refuses it whole;
// CheckZipEntries judges entries, written by hand here, against the limits. The first test reads
// this sample, whose stated count of 5 must keep matching its entry lines.
constexpr const char* kZipListing =
    "Archive:  /dev/fd/3\n"
    "Zip file size: 931 bytes, number of entries: 5\n"
    "lrwxrwxrwx  3.0 unx       11 bx stor 26-Dec-24 05:26 link\n"
    "-rw-r--r--  3.0 unx      997 tx defN 26-Dec-24 05:26 KLOK.TXT\n"
    "drwx---     2.0 fat        0 b- stor 80-Jan-01 00:00 SUB/\n"
    "-rw-a--     2.0 fat        5 b- shrk 80-Jan-01 00:00 name with  two blanks.txt\n"
    "-rw-r--r--  3.0 unx        3 TX stor 26-Dec-24 05:35 secret.txt\n"
    "5 files, 1016 bytes uncompressed, 637 bytes compressed:  37.6%\n";

TEST(ParseZipListing, ReadsEveryEntryWithItsKind) {
  const auto entries = launcher::ParseZipListing(kZipListing);
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 5u);
  EXPECT_TRUE((*entries)[0].link);
  EXPECT_EQ((*entries)[1].name, "KLOK.TXT");
  EXPECT_EQ((*entries)[1].size, 997u);
  EXPECT_FALSE((*entries)[1].link || (*entries)[1].encrypted || (*entries)[1].directory);
  EXPECT_TRUE((*entries)[2].directory);
  // The name is all that follows the time, with its blanks kept as they are; splitting the line on
  // blanks would lose one.
  EXPECT_EQ((*entries)[3].name, "name with  two blanks.txt");
  // The capitals in TX mark the password; KLOK.TXT above has tx and is not encrypted.
  EXPECT_TRUE((*entries)[4].encrypted);
}

TEST(ParseZipListing, RefusesWhatIsNoListing) {
  EXPECT_FALSE(launcher::ParseZipListing("").has_value());
  // Two entries are promised and one follows: a listing cut short is refused, not taken as a
  // smaller archive.
  EXPECT_FALSE(launcher::ParseZipListing("Archive:  x\nZip file size: 9 bytes, number of entries: 2\n"
                                         "-rw-r--r--  3.0 unx 3 tx stor 26-Dec-24 05:35 a\n")
                   .has_value());
  // A size that is no number must not be read as 0, or the entry would slip under the byte limit.
  EXPECT_FALSE(launcher::ParseZipListing("Archive:  x\nZip file size: 9 bytes, number of entries: 1\n"
                                         "-rw-r--r--  3.0 unx many tx stor 26-Dec-24 05:35 a\n")
                   .has_value());
}

TEST(CheckZipEntries, RefusesLinksPasswordsNamesOutsideAndTooMuch) {
  using launcher::ZipEntry;
  // At most 1000 bytes and 3 entries. The plain files reach both exactly, 10 + 0 + 990 bytes with
  // the folder counted as an entry, and pass; 600 + 401 is one byte too many.
  const launcher::DiskLimits limits{1000, 3};
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    CopyProblem problem;
  } cases[] = {
      {"plain files", {{"A.TXT", 10}, {"SUB/", 0, true}, {"SUB/B.TXT", 990}}, CopyProblem::None},
      {"zip slip", {{"A.TXT", 1}, {"../x", 1}}, CopyProblem::UnsafeName},
      {"deeper slip", {{"SUB/../../x", 1}}, CopyProblem::UnsafeName},
      {"DOS separators", {{"SUB\\..\\..\\x", 1}}, CopyProblem::UnsafeName},
      {"absolute name", {{"/etc/x", 1}}, CopyProblem::UnsafeName},
      {"a link", {{"link", 11, false, true}}, CopyProblem::Link},
      {"a password", {{"secret.txt", 3, false, false, true}}, CopyProblem::Encrypted},
      {"too many bytes", {{"A", 600}, {"B", 401}}, CopyProblem::TooLarge},
      {"too many entries", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, CopyProblem::TooLarge},
  };
  // A backslash parts folders just as a slash does, so SUB\..\..\x climbs out like SUB/../../x.
  for (const Case& c : cases) EXPECT_EQ(launcher::CheckZipEntries(c.entries, limits).problem, c.problem) << c.what;
}

TEST(ParseBareListing, CountsEntriesAndFindsNamesOutside) {
  const auto names = launcher::ParseBareListing("::/R.ASC\n::/SUB/\n::/SUB/Lange naam.txt\n");
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->entries, 3u);
  EXPECT_TRUE(names->unsafeName.empty());
  EXPECT_EQ(launcher::ParseBareListing("::/SUB/\n::/SUB/../../x\n")->unsafeName, "SUB/../../x");
  // The second line lacks ::/, as the rest of a name with a line break in it would.
  EXPECT_FALSE(launcher::ParseBareListing("::/A\nrest of a name\n").has_value());
}

TEST(ParseListedBytes, TakesTheLastTotalWithGroupedDigits) {
  // Blanks group the digits, so 1 739 is read as 1739, and the count of files before it must stay
  // out of the number.
  EXPECT_EQ(launcher::ParseListedBytes("Directory for ::/\n\nA        TXT      1739 2026-12-24   5:25\n"
                                       "        1 file                1 739 bytes\n"
                                       "                          1 436 672 bytes free\n"),
            1739u);
  EXPECT_EQ(launcher::ParseListedBytes("        8 files              18 640 bytes\n\n"
                                       "Total files listed:\n       11 files              18 643 bytes\n"
                                       "                          1 436 672 bytes free\n"),
            18643u);
  // No total gives no value; a 0 would pass for an empty disk.
  EXPECT_FALSE(launcher::ParseListedBytes("nothing here\n").has_value());
}

}  // namespace
