// The floppy image reader: mdir's listings as qel reads them, and the files
// taken off images made at test time with mtools.
#include "launcher/floppy_image.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launcher/disk_reader_fixture.hpp"
#include "tests/support/disk_fixtures.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;

TEST(ParseBareListing, CountsEntriesAndFindsNamesOutside) {
  const auto names = launcher::ParseBareListing("::/R.ASC\n::/SUB/\n::/SUB/Lange naam.txt\n");
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->entries, 3u);
  EXPECT_TRUE(names->unsafeName.empty());
  EXPECT_EQ(launcher::ParseBareListing("::/SUB/\n::/SUB/../../x\n")->unsafeName, "SUB/../../x");
  EXPECT_FALSE(launcher::ParseBareListing("::/A\nrest of a name\n").has_value());
}

TEST(ParseListedBytes, TakesTheLastTotalWithGroupedDigits) {
  EXPECT_EQ(launcher::ParseListedBytes("Directory for ::/\n\nA        TXT      1739 2026-12-24   5:25\n"
                                       "        1 file                1 739 bytes\n"
                                       "                          1 436 672 bytes free\n"),
            1739u);
  EXPECT_EQ(launcher::ParseListedBytes("        8 files              18 640 bytes\n\n"
                                       "Total files listed:\n       11 files              18 643 bytes\n"
                                       "                          1 436 672 bytes free\n"),
            18643u);
  EXPECT_FALSE(launcher::ParseListedBytes("nothing here\n").has_value());
}

class ReadFloppyImage : public launcher_test::DiskReaderTest {};

TEST_F(ReadFloppyImage, EveryFileComesOffImagesOfEachSizeLongNamesIncluded) {
  for (const auto* format : {&test_support::kFloppy360, &test_support::kFloppy720, &test_support::kFloppy1440,
                             &test_support::kFat16}) {
    SCOPED_TRACE(format->name);
    const std::string image = scratch.File(std::string("disk-") + format->name + ".img");
    ASSERT_EQ(test_support::MakeFloppyImage(image, *format, files), "");
    fs::remove_all(out);
    fs::create_directory(out);
    const auto result = launcher::ReadFloppyImage(Open(image), out, {});
    ASSERT_TRUE(result.Ok()) << result.detail;
    ExpectAllFilesOut();
  }
}

TEST_F(ReadFloppyImage, AnEmptyImageGivesAnEmptyDisk) {
  fs::remove_all(files);
  fs::create_directory(files);
  const std::string image = scratch.File("empty.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy720, files), "");
  EXPECT_TRUE(launcher::ReadFloppyImage(Open(image), out, {}).Ok());
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadFloppyImage, AnImageOverTheLimitsIsNotCopied) {
  const std::string image = scratch.File("disk.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy1440, files), "");
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {10000, 100}).problem, CopyProblem::TooLarge);
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {1000000, 3}).problem, CopyProblem::TooLarge);
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadFloppyImage, AnImageThatIsNoFatVolumeIsDamaged) {
  const std::string image = scratch.Write("noise.img", std::string(368640, '\x5A'));
  const auto result = launcher::ReadFloppyImage(Open(image), out, {});
  EXPECT_EQ(result.problem, CopyProblem::Damaged);
  EXPECT_NE(result.detail.find("mdir"), std::string::npos);
}

}  // namespace
