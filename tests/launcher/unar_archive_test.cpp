// The reader of ARJ, LZH and ARC archives: lsar's listing as qel reads it,
// and archives made at test time with arj, lha and arc unpacked with unar,
// hostile ones refused before anything is written.
#include "launcher/unar_archive.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launcher/disk_reader_fixture.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/lzh_writer.hpp"
#include "tests/support/run_process.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;
using launcher::DiskKind;
using test_support::Archiver;

// The five entries differ on purpose: a file, a folder, a file inside it, a link with its target
// after a "|", and an encrypted file whose name holds control characters. The link has no
// XADFileSize and is still accepted, whereas a plain file without a size is refused below.
constexpr const char* kLsarListing = R"({
  "lsarFormatVersion": 2,
  "lsarContents": [
    {"XADFileName": "R.ASC", "XADFileSize": 7, "XADIndex": 0, "LHAOS": 0},
    {"XADFileName": "SUB", "XADCompressionName": "-lhd-", "XADFileSize": 0, "XADIsDirectory": 1},
    {"XADFileName": "SUB/LES.TXT", "XADFileSize": 30000},
    {"XADFileName": "LINK|/etc/passwd", "XADIsDirectory": 1, "XADIsLink": 1},
    {"XADFileName": "\u001b]0;X\u0007.TXT", "XADFileSize": 1, "XADIsEncrypted": 1}
  ],
  "lsarEncoding": "IBM437",
  "lsarFormatName": "LZH",
  "lsarProperties": {"XADArchiveName": "/dev/fd/3", "XADVolumes": ["/dev/fd/3"]}
})";

TEST(ParseLsarListing, ReadsEveryEntryWithItsKind) {
  const auto listing = launcher::ParseLsarListing(kLsarListing);
  ASSERT_TRUE(listing.has_value());
  EXPECT_EQ(listing->format, "LZH");
  EXPECT_TRUE(listing->complete);
  // The flag for the whole archive is separate from those of its entries: the fifth entry is
  // encrypted, yet this stays false because lsarProperties has no XADIsEncrypted.
  EXPECT_FALSE(listing->encrypted);
  ASSERT_EQ(listing->entries.size(), 5u);
  EXPECT_EQ(listing->entries[0].name, "R.ASC");
  EXPECT_EQ(listing->entries[0].size, 7u);
  EXPECT_TRUE(listing->entries[1].directory);
  EXPECT_EQ(listing->entries[2].size, 30000u);
  EXPECT_TRUE(listing->entries[3].link);
  // The JSON escapes come out as the raw bytes ESC and BEL, not as printable text, so a later
  // check of names can see the control characters.
  EXPECT_EQ(listing->entries[4].name, "\x1b]0;X\a.TXT");
  EXPECT_TRUE(listing->entries[4].encrypted);
}

TEST(ParseLsarListing, TellsAnArchiveReadHalfOrBehindAPasswordAndRefusesWhatIsNoListing) {
  // An lsarError does not make the listing unreadable: what lsar could list is kept, and complete
  // turns false.
  const auto half = launcher::ParseLsarListing(
      R"({"lsarContents": [{"XADFileName": "R.ASC", "XADFileSize": 7}], "lsarError": 2, "lsarFormatName": "ARJ"})");
  ASSERT_TRUE(half.has_value());
  EXPECT_FALSE(half->complete);
  // An empty lsarContents is still a valid listing; the password shows here in lsarProperties
  // alone, with no entry to carry the flag.
  const auto locked = launcher::ParseLsarListing(R"({"lsarContents": [], "lsarProperties": {"XADIsEncrypted": 1}})");
  ASSERT_TRUE(locked.has_value());
  EXPECT_TRUE(locked->encrypted);
  // In order: no text, text that is no JSON, an array at the top, lsarContents as an object, an
  // entry without a name, a negative size, a file without a size, and a flag that is a string. One
  // bad entry is enough to refuse the whole listing.
  for (const char* bad : {"", "Archive parsing failed!", "[1, 2]", R"({"lsarContents": {}})",
                          R"({"lsarContents": [{"XADFileSize": 7}]})",
                          R"({"lsarContents": [{"XADFileName": "A", "XADFileSize": -7}]})",
                          R"({"lsarContents": [{"XADFileName": "A"}]})",
                          R"({"lsarContents": [{"XADFileName": "A", "XADFileSize": 1, "XADIsLink": "ja"}]})"}) {
    EXPECT_FALSE(launcher::ParseLsarListing(bad).has_value()) << bad;
  }
}

class ReadUnarArchive : public launcher_test::DiskReaderTest {
 protected:
  // The base class sets up first. A missing tool then fails the test with a hint instead of
  // skipping it, and since a fatal failure in SetUp keeps the test body from running, no test goes
  // on without its archiver.
  void SetUp() override {
    DiskReaderTest::SetUp();
    for (const char* tool : {"lsar", "unar", "arj", "lha", "arc"}) {
      ASSERT_FALSE(launcher::FindTool(tool).empty()) << tool << " is missing: scripts/setup installs it";
    }
  }
  // Tests that give no limits run with the default ones; the hostile cases pass small ones, so
  // that tiny archives are enough to exceed them.
  launcher::CopyResult Read(const std::string& archive, DiskKind kind, const launcher::DiskLimits& limits = {}) {
    return launcher::ReadUnarArchive(Open(archive), kind, out, limits);
  }
};

TEST_F(ReadUnarArchive, EveryFileComesOutOfAnLzhFoldersIncluded) {
  const std::string archive = scratch.File("disk.lzh");
  // MakeArchive returns its error as text, so an empty string means the archive was made.
  ASSERT_EQ(test_support::MakeArchive(Archiver::Lha, archive, files), "");
  const auto result = Read(archive, DiskKind::Lzh);
  ASSERT_TRUE(result.Ok()) << result.detail;
  ExpectAllFilesOut();
}

// unar takes the folders of an ARJ only from archives made on DOS; arj on
// Linux marks its names as Unix ones, whose "/" unar keeps in the name.
TEST_F(ReadUnarArchive, EveryFileComesOutOfAnArjAndAnArc) {
  fs::remove_all(scratch.File("files/LESSEN"));
  for (const auto& [archiver, kind] : {std::pair{Archiver::Arj, DiskKind::Arj}, std::pair{Archiver::Arc, DiskKind::Arc}}) {
    const std::string archive = scratch.File(kind == DiskKind::Arj ? "disk.arj" : "disk.arc");
    ASSERT_EQ(test_support::MakeArchive(archiver, archive, files), "");
    // Both rounds unpack the same file names into the same folder. Without emptying it, files left
    // from the ARJ could pass for files read from the ARC.
    fs::remove_all(out);
    fs::create_directory(out);
    const auto result = Read(archive, kind);
    ASSERT_TRUE(result.Ok()) << result.detail;
    EXPECT_EQ(scratch.Read("out/R.ASC"), "plaatje\r\n");
    EXPECT_EQ(scratch.Read("out/VOORWRD.TXT"), "VOORWOORD\r\n\r\nBeste lezer,\r\n");
  }
}

TEST_F(ReadUnarArchive, HostileArchivesAreRefusedBeforeAnythingIsWritten) {
  // This path lies beside the out folder, so "../x" seen from out and the absolute name in the
  // next case both point to it, and one existence check serves both.
  const std::string outside = scratch.File("x");
  using Entries = std::vector<test_support::LzhFixtureEntry>;
  const struct Case {
    const char* what;
    Entries entries;
    CopyProblem problem;
  } cases[] = {
      {"a name outside", {{"OK.TXT", "ok"}, {"../x", "kwaad"}}, CopyProblem::UnsafeName},
      {"an absolute name", {{outside, "kwaad"}}, CopyProblem::UnsafeName},
      {"an escape sequence", {{"\x1b]0;PWNED\a.TXT", "x"}}, CopyProblem::ControlName},
      {"a link", {{"LINK", "", "/etc/passwd"}, {"OK.TXT", "ok"}}, CopyProblem::Link},
      {"too many files", Entries(11, {"A.TXT", ""}), CopyProblem::TooLarge},
      {"too many bytes", {{"A", std::string(600, 'a')}, {"B", std::string(600, 'b')}}, CopyProblem::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string archive = scratch.File(std::string(c.what) + ".lzh");
    test_support::WriteStoredLzh(archive, c.entries);
    // The limits are 1000 bytes and 10 files. Eleven empty files break the second; A and B hold
    // 600 bytes each, fine apart but 1200 together, so the sizes have to be added up.
    EXPECT_EQ(Read(archive, DiskKind::Lzh, {1000, 10}).problem, c.problem);
    EXPECT_TRUE(OutIsEmpty());
    // symlink_status does not follow links, so even a dangling link left at this path would count
    // as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
  }
}

TEST_F(ReadUnarArchive, APasswordAndATreeTooDeepAreRefused) {
  const std::string locked = scratch.File("locked.arj");
  // The -g switch gives arj the password that follows it, here GEHEIM. The command runs inside the
  // files folder, so R.ASC is stored without a path.
  ASSERT_EQ(test_support::RunProcess({"arj", "a", "-gGEHEIM", "-y", locked, "R.ASC"}, files).exitCode, 0);
  EXPECT_EQ(Read(locked, DiskKind::Arj).problem, CopyProblem::Encrypted);
  std::string deep = "files/DIEP";
  // DIEP with 70 folders below it puts X.TXT inside 71 nested folders.
  for (int i = 0; i < 70; ++i) deep += "/D";
  fs::create_directories(scratch.File(deep));
  scratch.Write(deep + "/X.TXT", "x");
  const std::string archive = scratch.File("deep.arj");
  ASSERT_EQ(test_support::MakeArchive(Archiver::Arj, archive, files), "");
  EXPECT_EQ(Read(archive, DiskKind::Arj).problem, CopyProblem::TooDeep);
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadUnarArchive, ADamagedArchiveSaysWhatLsarSaysAndAnotherKindIsNoneOfThese) {
  const std::string archive = scratch.File("disk.arj");
  ASSERT_EQ(test_support::MakeArchive(Archiver::Arj, archive, files), "");
  const std::string whole = scratch.Read("disk.arj");
  // Half of the bytes keeps the start of the archive, so lsar gets a real ARJ that breaks off
  // rather than something unrecognisable.
  const auto cut = Read(scratch.Write("cut.arj", whole.substr(0, whole.size() / 2)), DiskKind::Arj);
  EXPECT_EQ(cut.problem, CopyProblem::Damaged);
  // rfind with position 0 tests for a prefix: the detail must begin with "lsar: ", and the words
  // after it are left open.
  EXPECT_EQ(cut.detail.rfind("lsar: ", 0), 0u) << cut.detail;
  // The archive is whole this time, but it was announced as an LZH. The format lsar names must
  // match the kind asked for, and the detail tells which one it found.
  const auto other = Read(archive, DiskKind::Lzh);
  EXPECT_EQ(other.problem, CopyProblem::Damaged);
  EXPECT_EQ(other.detail, "lsar leest het als ARJ");
}

}  // namespace
