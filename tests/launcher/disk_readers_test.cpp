// The readers of images and archives with the real tools (mtools, unzip) on
// fixtures made at test time: every file comes off, and a hostile archive
// is refused before anything is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "launcher/floppy_image.hpp"
#include "launcher/disk_tools.hpp"
#include "launcher/zip_archive.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/zip_writer.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;
using test_support::ZipFixtureEntry;

// Makes images and archives from a small tree, hands them to the readers as open descriptors and
// compares what lands in the out folder. SetUp builds the tree and the empty target, Open keeps
// the descriptors until TearDown, and ExpectAllFilesOut and OutIsEmpty judge the two outcomes. A
// test that reads more than once must either empty out in between or expect it to stay empty.
class DiskReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing tool fails the test here, before its body runs, so it does not look like a fault
    // of the readers.
    for (const char* tool : {"mformat", "mcopy", "mdir", "zip", "unzip"}) {
      ASSERT_FALSE(launcher::FindTool(tool).empty()) << tool << " is missing: scripts/setup installs it";
    }
    files = scratch.MakeDir("files");
    out = scratch.MakeDir("out");
    scratch.Write("files/R.ASC", "plaatje\r\n");
    scratch.Write("files/VOORWRD.TXT", "VOORWOORD\r\n\r\nBeste lezer,\r\n");
    scratch.MakeDir("files/LESSEN");
    // The name does not fit DOS's 8.3 form and the 30000 bytes span some 59 sectors, so long names
    // and chains of clusters are both put to use.
    scratch.Write("files/LESSEN/Les drie over lussen.txt", std::string(30000, 'l'));
  }
  // Opens path as qel does (a descriptor away from 0-9).
  int Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The duplicate takes the lowest free number from 10 up. F_DUPFD_CLOEXEC sets close-on-exec on
    // it again, which a plain duplicate would lose.
    fds.push_back(fcntl(fd, F_DUPFD_CLOEXEC, 10));
    close(fd);
    return fds.back();
  }
  void TearDown() override {
    for (int fd : fds) close(fd);
  }
  void ExpectAllFilesOut() {
    EXPECT_EQ(scratch.Read("out/R.ASC"), "plaatje\r\n");
    EXPECT_EQ(scratch.Read("out/VOORWRD.TXT"), "VOORWOORD\r\n\r\nBeste lezer,\r\n");
    EXPECT_EQ(scratch.Read("out/LESSEN/Les drie over lussen.txt"), std::string(30000, 'l'));
  }
  bool OutIsEmpty() const { return fs::is_empty(out); }

  test_support::ScratchDir scratch;
  std::string files, out;
  std::vector<int> fds;
};

TEST_F(DiskReaders, EveryFileComesOffImagesOfEachSizeLongNamesIncluded) {
  for (const auto* format : {&test_support::kFloppy360, &test_support::kFloppy720, &test_support::kFloppy1440,
                             &test_support::kFat16}) {
    SCOPED_TRACE(format->name);
    const std::string image = scratch.File(std::string("disk-") + format->name + ".img");
    ASSERT_EQ(test_support::MakeFloppyImage(image, *format, files), "");
    // Files left by the previous format would let a reader that writes nothing pass.
    fs::remove_all(out);
    fs::create_directory(out);
    const auto result = launcher::ReadFloppyImage(Open(image), out, {});
    ASSERT_TRUE(result.Ok()) << result.detail;
    ExpectAllFilesOut();
  }
}

TEST_F(DiskReaders, AnEmptyImageGivesAnEmptyDisk) {
  // The tree from SetUp is thrown away, so the image is formatted but holds no files.
  fs::remove_all(files);
  fs::create_directory(files);
  const std::string image = scratch.File("empty.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy720, files), "");
  EXPECT_TRUE(launcher::ReadFloppyImage(Open(image), out, {}).Ok());
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(DiskReaders, AnImageOverTheLimitsIsNotCopied) {
  const std::string image = scratch.File("disk.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy1440, files), "");
  // The files come to 9 + 27 + 30000 = 30036 bytes, over the limit of 10000.
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {10000, 100}).problem, CopyProblem::TooLarge);
  // Here the bytes fit. The tree has three files and one folder, so the limit of 3 is passed
  // because the folder counts as an entry.
  EXPECT_EQ(launcher::ReadFloppyImage(Open(image), out, {1000000, 3}).problem, CopyProblem::TooLarge);
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(DiskReaders, AnImageThatIsNoFatVolumeIsDamaged) {
  // 368640 bytes is the size of a 360K floppy, so the size gives nothing away and the content has
  // to be found wrong.
  const std::string image = scratch.Write("noise.img", std::string(368640, '\x5A'));
  const auto result = launcher::ReadFloppyImage(Open(image), out, {});
  EXPECT_EQ(result.problem, CopyProblem::Damaged);
  EXPECT_NE(result.detail.find("mdir"), std::string::npos);
}

TEST_F(DiskReaders, EveryFileComesOutOfAZip) {
  const std::string archive = scratch.File("disk.zip");
  ASSERT_EQ(test_support::MakeZip(archive, files), "");
  const auto result = launcher::ReadZipArchive(Open(archive), out, {});
  ASSERT_TRUE(result.Ok()) << result.detail;
  ExpectAllFilesOut();
}

TEST_F(DiskReaders, HostileArchivesAreRefusedBeforeAnythingIsWritten) {
  // The entry ../x, taken from the out folder, lands on this same path, so one check covers the
  // relative, the absolute and the linked way out.
  const std::string outside = scratch.File("x");
  struct Case {
    const char* what;
    // The mode 0120777 marks an entry as a symbolic link with its target as content; LINK/y would
    // then be written through it.
    std::vector<ZipFixtureEntry> entries;
    CopyProblem problem;
  } cases[] = {
      {"zip slip", {{"OK.TXT", "ok"}, {"../x", "kwaad"}}, CopyProblem::UnsafeName},
      {"absolute name", {{outside, "kwaad"}}, CopyProblem::UnsafeName},
      {"a link", {{"LINK", outside, 0120777}, {"LINK/y", "kwaad"}}, CopyProblem::Link},
      {"too many files", std::vector<ZipFixtureEntry>(11, {"A", ""}), CopyProblem::TooLarge},
      {"too many bytes", {{"A", std::string(600, 'a')}, {"B", std::string(600, 'b')}}, CopyProblem::TooLarge},
  };
  int n = 0;
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "too many files") {
      // The eleven equal names become 0.TXT to 10.TXT, so the case goes over the limit of 10 by
      // number and has no double names.
      for (auto& e : c.entries) e.name = std::to_string(n++) + ".TXT";
    }
    const std::string archive = scratch.File(std::string(c.what) + ".zip");
    test_support::WriteStoredZip(archive, c.entries);
    EXPECT_EQ(launcher::ReadZipArchive(Open(archive), out, {1000, 10}).problem, c.problem);
    EXPECT_TRUE(OutIsEmpty());
    // symlink_status does not follow links, so a dangling link left at this path would be seen as
    // well.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
  }
}

TEST_F(DiskReaders, ALinkMadeByZipIsRefused) {
  fs::create_symlink("/etc/passwd", scratch.File("files/PASSWD"));
  const std::string archive = scratch.File("links.zip");
  // The option -y stores the link itself; without it zip would pack the file it points to.
  ASSERT_EQ(test_support::RunProcess({"zip", "-q", "-r", "-y", archive, "."}, files).exitCode, 0);
  const auto result = launcher::ReadZipArchive(Open(archive), out, {});
  EXPECT_EQ(result.problem, CopyProblem::Link);
  EXPECT_EQ(result.detail, "PASSWD");
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(DiskReaders, ADamagedZipSaysWhatUnzipSays) {
  const std::string archive = scratch.File("disk.zip");
  ASSERT_EQ(test_support::MakeZip(archive, files), "");
  const std::string whole = scratch.Read("disk.zip");
  // A zip keeps its directory at the end, so the first half has lost it and cannot be listed.
  const std::string cut = scratch.Write("cut.zip", whole.substr(0, whole.size() / 2));
  const auto result = launcher::ReadZipArchive(Open(cut), out, {});
  EXPECT_EQ(result.problem, CopyProblem::Damaged);
  EXPECT_NE(result.detail.find("unzip: "), std::string::npos);
}

}  // namespace
