// The floppy image reader: mdir's listings as qel reads them, and the files
// taken off images made at test time with mtools, some of them hurt after
// (a hostile long name, a damaged directory, a chain cut short).
#include "launcher/floppy_image.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/launcher/disk_reader_fixture.hpp"
#include "tests/support/disk_fixtures.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;

// Literal listings go to the parsers first, without a disk. After that, MakeFloppyImage packs the
// fixture's folder `files` into an image in `scratch`, Open hands it to ReadFloppyImage, and the
// copy lands in `out`. A test that wants other content on the disk must change `files` before it
// makes the image. Making the image is asserted first, so that a failure there is not taken for
// one of the reader.
TEST(ParseBareListing, CountsEntriesAndFindsNamesOutside) {
  const auto names = launcher::ParseBareListing("::/R.ASC\n::/SUB/\n::/SUB/Lange naam.txt\n");
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->entries, 3u);
  EXPECT_TRUE(names->unsafeName.empty());
  // SUB goes one level down and the two .. go two up, so x would land outside. The name comes back
  // as listed, less the leading ::/.
  EXPECT_EQ(launcher::ParseBareListing("::/SUB/\n::/SUB/../../x\n")->unsafeName, "SUB/../../x");
  EXPECT_FALSE(launcher::ParseBareListing("::/A\nrest of a name\n").has_value());
}

TEST(ParseBareListing, GivesTheFirstReasonToRefuseAName) {
  // The third limit is the depth, here 2. A/B/C.TXT passes, as its two folders count and the file
  // does not; the folder A/B/C/ is a third level and is refused.
  const launcher::DiskLimits limits{1000000, 100, 2};
  const struct {
    const char* listing;
    CopyProblem problem;
  } cases[] = {
      {"::/A/\n::/A/B/\n::/A/B/C.TXT\n", CopyProblem::None},
      {"::/A/\n::/A/B/\n::/A/B/C/\n", CopyProblem::TooDeep},
      {"::/\x1b]0;PWNED\a.TXT\n", CopyProblem::ControlName},
      {"::/SUB/../../x\n", CopyProblem::UnsafeName},
  };
  for (const auto& c : cases) EXPECT_EQ(launcher::ParseBareListing(c.listing, limits)->refusal.problem, c.problem) << c.listing;
}

TEST(DamagedShortName, FindsWhatDosNeverWritesInAShortNameOnly) {
  const std::string heading = " Volume in drive : has no label\nDirectory for ::/\n\n";
  const std::string total = "        2 files             100 001 bytes\n";
  EXPECT_FALSE(launcher::DamagedShortName(heading + "Q_0_PW~1 TXT         1 2026-12-25  15:34  \x1b]0;PWNED\a.TXT\n" +
                                          "BIG      DAT    100000 2026-12-25  15:34 \n" + total));
  // É is no damage, though both its UTF-8 bytes lie above 0x7F. Where char is signed they are
  // negative, so a plain "below 0x20" test would take them for control characters.
  EXPECT_FALSE(launcher::DamagedShortName(heading + "CAF\xc3\x89    TXT         1 2026-12-25  15:34 \n" + total));
  EXPECT_EQ(launcher::DamagedShortName(heading + "\x0e\xc3\x85" "a\x1b/x   ?\x7f         1 2026-12-25  15:34 \n" + total),
            "\x0e\xc3\x85" "a\x1b/x   ?\x7f");
  EXPECT_EQ(launcher::DamagedShortName(heading + "A:B      TXT         1 2026-12-25  15:34 \n"), "A:B      TXT");
}

TEST(ParseListedBytes, TakesTheLastTotalWithGroupedDigits) {
  EXPECT_EQ(launcher::ParseListedBytes("Directory for ::/\n\nA        TXT      1739 2026-12-24   5:25\n"
                                       "        1 file                1 739 bytes\n"
                                       "                          1 436 672 bytes free\n"),
            1739u);
  // The first total, 18 640, is that of one folder; the later 18 643 covers all of them. The line
  // of free bytes comes last but is no total.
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
    // Without this, a file the reader leaves out could pass on the copy from the size before.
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
  // The first limit is bytes, the second entries, and each call goes over one of them. Both must
  // refuse before they write, since `out` is looked at once, after the two.
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {10000, 100}).problem, CopyProblem::TooLarge);
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {1000000, 3}).problem, CopyProblem::TooLarge);
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadFloppyImage, AHostileLongNameIsRefusedAsANameWithAControlCharacter) {
  const std::string image = scratch.File("hostile.img");
  ASSERT_EQ(test_support::MakeImageWithHostileName(image, scratch.File("hostile")), "");
  const auto result = launcher::ReadFloppyImage(Open(image), out, {});
  EXPECT_EQ(result.problem, CopyProblem::ControlName);
  EXPECT_EQ(result.detail, "\x1b]0;PWNED\a.TXT");
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadFloppyImage, ADamagedDirectoryAndAChainCutShortAreDamage) {
  const std::string image = scratch.File("disk.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy1440, files), "");
  const std::string whole = scratch.Read("disk.img");
  // The root directory of a 1.44M floppy: sectors 19 to 32, overwritten with noise.
  std::string noise(14 * 512, '\0');
  // The fixed seed gives the same noise on every run. The top byte is taken because the low bits
  // of such a generator repeat soon; the first step gives 3429651764, so the first byte is 0xCC.
  std::uint32_t seed = 7;
  for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  // Sectors 0 to 18, the boot sector and two FATs of 9 sectors, stay as they were, and so does the
  // data from sector 33 on. The directory alone is hurt.
  const std::string damaged = scratch.Write("damaged.img", whole.substr(0, 19 * 512) + noise + whole.substr(33 * 512));
  const auto hurt = launcher::ReadFloppyImage(Open(damaged), out, {});
  EXPECT_EQ(hurt.problem, CopyProblem::DamagedImage) << hurt.detail;
  EXPECT_TRUE(OutIsEmpty());

  // One file of 100000 bytes in the first clusters; both FATs end its chain at the first.
  fs::remove_all(files);
  fs::create_directory(files);
  scratch.Write("files/GROOT.DAT", std::string(100000, 'g'));
  const std::string cut = scratch.File("cut.img");
  ASSERT_EQ(test_support::MakeFloppyImage(cut, test_support::kFloppy1440, files), "");
  std::string bytes = scratch.Read("cut.img");
  // A FAT12 entry takes 12 bits, so that of cluster 2, the first for data, is byte 3 and the low
  // half of byte 4. Setting these to 0xFFF ends the chain there; the |= spares the high half,
  // which belongs to cluster 3. The FATs start at bytes 512 and 5120. One cluster is one sector
  // here, hence the 512 bytes found below.
  for (std::size_t fat : {512u, 512u + 9 * 512u}) bytes[fat + 3] = '\xFF', bytes[fat + 4] |= 0x0F;
  std::ofstream(cut, std::ios::binary) << bytes;
  const auto shortCopy = launcher::ReadFloppyImage(Open(cut), out, {});
  EXPECT_EQ(shortCopy.problem, CopyProblem::DamagedImage);
  EXPECT_NE(shortCopy.detail.find("512 van de 100000 bytes"), std::string::npos) << shortCopy.detail;
}

TEST_F(ReadFloppyImage, AnImageTooDeepIsNotCopied) {
  std::string deep = "files/DIEP";
  for (int i = 0; i < 70; ++i) deep += "/D";
  fs::create_directories(scratch.File(deep));
  const std::string image = scratch.File("deep.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy1440, files), "");
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {}).problem, CopyProblem::TooDeep);
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadFloppyImage, AnImageThatIsNoFatVolumeIsDamaged) {
  // 368640 is 720 sectors of 512 bytes, the size of a 360K floppy, so the content must give it
  // away, not the length.
  const std::string image = scratch.Write("noise.img", std::string(368640, '\x5A'));
  const auto result = launcher::ReadFloppyImage(Open(image), out, {});
  EXPECT_EQ(result.problem, CopyProblem::DamagedImage);
  EXPECT_EQ(result.detail, "mtools kan de FAT of de mappen niet lezen");  // in Dutch, not mtools' English
}

}  // namespace
