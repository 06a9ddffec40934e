// A folder of disks and a floppy's volume label: the images and archives
// of a folder by their content (a LEESMIJ beside them is none), never a
// folder that is a disk of its own; the label from the root folder's
// entry (mlabel's), else the boot sector's, "NO NAME" none.
#include "launcher/disk_collection.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/disk_fixtures.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VolumeLabel, ComesFromTheRootFolderElseTheBootSector) {
  test_support::ScratchDir scratch;
  const std::string labelled = scratch.File("a.img"), plain = scratch.File("b.img"), relabelled = scratch.File("c.img");
  ASSERT_EQ(test_support::RunProcess({"mformat", "-C", "-f", "720", "-v", "MIJN DISK", "-i", labelled, "::"}).exitCode, 0);
  ASSERT_EQ(test_support::RunProcess({"mformat", "-C", "-f", "360", "-i", plain, "::"}).exitCode, 0);
  ASSERT_EQ(test_support::RunProcess({"mformat", "-C", "-f", "1440", "-v", "OUD", "-i", relabelled, "::"}).exitCode, 0);
  ASSERT_EQ(test_support::RunProcess({"mlabel", "-i", relabelled, "::NIEUW"}).exitCode, 0);
  EXPECT_EQ(launcher::VolumeLabel(Bytes(labelled)), "MIJN DISK");
  EXPECT_EQ(launcher::VolumeLabel(Bytes(plain)), "");
  EXPECT_EQ(launcher::VolumeLabel(Bytes(relabelled)), "NIEUW") << "the root folder's entry wins";
  EXPECT_EQ(launcher::VolumeLabel(std::vector<std::uint8_t>(100, 0x55)), "");
}

TEST(CollectionDisks, AreTheImagesAndArchivesOfAFolderWithNoDiskOfItsOwn) {
  test_support::ScratchDir scratch;
  const std::string folder = scratch.MakeDir("verzameling");
  ASSERT_EQ(test_support::MakeFloppyImage(folder + "/B.IMA", test_support::kFloppy360, SAMPLE_DISK), "");
  ASSERT_EQ(test_support::MakeZip(folder + "/A.ZIP", SAMPLE_DISK), "");
  scratch.Write("verzameling/LEESMIJ.TXT", "Twee diskettes\r\n");
  scratch.Write("verzameling/NIETS.BIN", std::string(300, 'x'));
  scratch.MakeDir("verzameling/map");
  EXPECT_EQ(launcher::CollectionDisks(folder), (std::vector<std::string>{folder + "/A.ZIP", folder + "/B.IMA"}));
  scratch.Write("verzameling/menu.idx", "EIGEN.TXT\r\n");
  EXPECT_FALSE(launcher::CollectionDisks(folder)) << "a MENU.IDX makes the folder a disk";
  EXPECT_FALSE(launcher::CollectionDisks(SAMPLE_DISK));
  EXPECT_FALSE(launcher::CollectionDisks(scratch.MakeDir("leeg")));
  EXPECT_FALSE(launcher::CollectionDisks(scratch.File("weg")));
}

}  // namespace
