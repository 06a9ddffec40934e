// The ZIP reader: unzip's listing as qel reads it, and archives made at
// test time unpacked with unzip, hostile ones refused before anything is
// written.
#include "launcher/zip_archive.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launcher/disk_reader_fixture.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/zip_writer.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;
using test_support::ZipFixtureEntry;

// Two header lines, a line for each entry and a totals line, the shape that unzip's long listing
// has. The kinds sit in the columns: a leading l marks the link, a leading d the folder, and
// capitals in the text/binary column, as in TX, an encrypted entry.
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
  // The two blanks in a row must survive, so the name has to be taken as the rest of the line.
  // Splitting it at blanks and joining it again would lose one.
  EXPECT_EQ((*entries)[3].name, "name with  two blanks.txt");
  EXPECT_TRUE((*entries)[4].encrypted);
}

TEST(ParseZipListing, RefusesWhatIsNoListing) {
  EXPECT_FALSE(launcher::ParseZipListing("").has_value());
  // The header promises two entries and one line follows, so a listing cut short is refused
  // instead of passing for a smaller archive.
  EXPECT_FALSE(launcher::ParseZipListing("Archive:  x\nZip file size: 9 bytes, number of entries: 2\n"
                                         "-rw-r--r--  3.0 unx 3 tx stor 26-Dec-24 05:35 a\n")
                   .has_value());
  // Here the count is right, but the size column holds a word where a number belongs.
  EXPECT_FALSE(launcher::ParseZipListing("Archive:  x\nZip file size: 9 bytes, number of entries: 1\n"
                                         "-rw-r--r--  3.0 unx many tx stor 26-Dec-24 05:35 a\n")
                   .has_value());
}

class ReadZipArchive : public launcher_test::DiskReaderTest {};

TEST_F(ReadZipArchive, EveryFileComesOutOfAZip) {
  const std::string archive = scratch.File("disk.zip");
  // MakeZip answers with an error text, and an empty one means the archive was made. Without it
  // the rest of the test would say nothing about the reader.
  ASSERT_EQ(test_support::MakeZip(archive, files), "");
  const auto result = launcher::ReadZipArchive(Open(archive), out, {});
  ASSERT_TRUE(result.Ok()) << result.detail;
  ExpectAllFilesOut();
}

TEST_F(ReadZipArchive, HostileArchivesAreRefusedBeforeAnythingIsWritten) {
  // The absolute name and the link both aim here, and the check at the end of each round wants
  // nothing to be found at this path. Mode 0120777 in the link's entry is the Unix type of a
  // symbolic link with all permission bits; the entry's contents are its target.
  const std::string outside = scratch.File("x");
  struct Case {
    const char* what;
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
    // The vector holds eleven copies of one entry. They become 0.TXT to 10.TXT, so that the
    // refusal comes from the number of files and not from a repeated name.
    if (std::string(c.what) == "too many files") {
      for (auto& e : c.entries) e.name = std::to_string(n++) + ".TXT";
    }
    const std::string archive = scratch.File(std::string(c.what) + ".zip");
    test_support::WriteStoredZip(archive, c.entries);
    // The limits are 1000 bytes and 10 files. Two files of 600 bytes each stay under the first
    // alone but make 1200 together, so the sizes must be added up; eleven empty files pass on
    // bytes and fail on number.
    EXPECT_EQ(launcher::ReadZipArchive(Open(archive), out, {1000, 10}).problem, c.problem);
    EXPECT_TRUE(OutIsEmpty());
    // symlink_status does not follow a link, so even a dangling one left at this path would count
    // as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
  }
}

TEST_F(ReadZipArchive, ALinkMadeByZipIsRefused) {
  fs::create_symlink("/etc/passwd", scratch.File("files/PASSWD"));
  const std::string archive = scratch.File("links.zip");
  // With -y zip stores the link itself; without it the archive would hold the contents of the file
  // it points to and there would be no link to refuse. Zip runs inside the files folder, which
  // keeps the names relative.
  ASSERT_EQ(test_support::RunProcess({"zip", "-q", "-r", "-y", archive, "."}, files).exitCode, 0);
  const auto result = launcher::ReadZipArchive(Open(archive), out, {});
  EXPECT_EQ(result.problem, CopyProblem::Link);
  EXPECT_EQ(result.detail, "PASSWD");
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadZipArchive, ADamagedZipSaysWhatUnzipSays) {
  const std::string archive = scratch.File("disk.zip");
  ASSERT_EQ(test_support::MakeZip(archive, files), "");
  const std::string whole = scratch.Read("disk.zip");
  // A ZIP keeps its central directory at the end, so the first half of the bytes has lost the
  // table that unzip reads the entries from.
  const std::string cut = scratch.Write("cut.zip", whole.substr(0, whole.size() / 2));
  const auto result = launcher::ReadZipArchive(Open(cut), out, {});
  EXPECT_EQ(result.problem, CopyProblem::Damaged);
  // Only unzip's prefix is looked for, as the rest of the message is its own wording.
  EXPECT_NE(result.detail.find("unzip: "), std::string::npos);
}

}  // namespace
