// Taking a disk by its kind: the folder a disk runs in when it stands in one
// top folder, and an archive of the DOS archivers that holds one image.
#include "launcher/disk_copy.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launcher/disk_reader_fixture.hpp"
#include "tests/support/disk_fixtures.hpp"

namespace {

namespace fs = std::filesystem;

// Checks where a disk's files start, and then the full way from an archive to a filled private
// folder. The first test builds small trees and asks DiskRoot for each; the second packs an image
// in an LZH, opens it as a disk source and has FillDiskFolder unpack both layers.
TEST(DiskRoot, IsTheOneTopFolderOnlyWhenTheTopHoldsNothingElse) {
  test_support::ScratchDir dir;
  const struct {
    const char* what;
    std::vector<std::string> folders, files;
    std::string root;
  } cases[] = {
      {"one folder", {"QEL9109", "QEL9109/SUB"}, {"QEL9109/R.ASC"}, "QEL9109"},
      {"one folder and a file", {"QEL9109"}, {"LEESMIJ.TXT"}, ""},
      {"two folders", {"QEL9109", "EXTRA"}, {}, ""},
      {"files only", {}, {"R.ASC"}, ""},
      {"nothing", {}, {}, ""},
  };
  for (const auto& c : cases) {
    const std::string disk = dir.MakeDir(c.what);
    for (const std::string& folder : c.folders) dir.MakeDir(std::string(c.what) + "/" + folder);
    for (const std::string& file : c.files) dir.Write(std::string(c.what) + "/" + file, "x");
    // An empty root in the table means that the disk's own folder is expected back.
    EXPECT_EQ(launcher::DiskRoot(disk), c.root.empty() ? disk : disk + "/" + c.root) << c.what;
  }
  const std::string linked = dir.MakeDir("a link to a folder");
  // The target is the folder made by the first case. A link as the sole entry must not be
  // followed, or the disk would run outside its own folder.
  fs::create_directory_symlink(dir.File("one folder"), linked + "/QEL9109");
  EXPECT_EQ(launcher::DiskRoot(linked), linked);
}

class FillDiskFolder : public launcher_test::DiskReaderTest {};

TEST_F(FillDiskFolder, AnLzhHoldingOneImageGivesTheImagesFiles) {
  // The image gets a folder to itself, because all of that folder goes into the archive and the
  // case needs exactly one file there.
  const std::string inside = scratch.MakeDir("inside");
  ASSERT_EQ(test_support::MakeFloppyImage(inside + "/QEL9109.IMG", test_support::kFloppy720, files), "");
  const std::string archive = scratch.File("QEL9109.LZH");
  ASSERT_EQ(test_support::MakeArchive(test_support::Archiver::Lha, archive, inside), "");
  test_support::ScratchDir tmp;
  std::string error;
  auto folder = launcher::PrivateFolder::Create(tmp.Path(), error);
  ASSERT_TRUE(folder.has_value()) << error;
  const launcher::DiskSource source = launcher::OpenDiskSource(archive);
  // The kind is checked before filling, so a wrong recognition is not mistaken for a failed
  // unpacking.
  ASSERT_EQ(source.content.kind, launcher::DiskKind::Lzh);
  const auto result = launcher::FillDiskFolder(archive, source, *folder, {});
  ASSERT_TRUE(result.Ok()) << result.detail;
  EXPECT_EQ(test_support::ScratchDir::ReadFile(folder->DiskPath() + "/R.ASC"), "plaatje\r\n");
  // The file lies in a subfolder, has a long name and fills many sectors, so this shows that the
  // inner image was read in full.
  EXPECT_EQ(test_support::ScratchDir::ReadFile(folder->DiskPath() + "/LESSEN/Les drie over lussen.txt"),
            std::string(30000, 'l'));
}

}  // namespace
