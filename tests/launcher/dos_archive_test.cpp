// The reader of ARJ, LZH and ARC archives: the tool chosen for each, and
// archives made at test time with arj, jlha and arc (and by hand, for what
// those will not make) unpacked with lhasa, arj, arc and unar, hostile ones
// refused before anything is written.
#include "launcher/dos_archive.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "tests/launcher/disk_reader_fixture.hpp"
#include "tests/support/arc_writer.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/lzh_writer.hpp"
#include "tests/support/run_process.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;
using launcher::DiskKind;
using test_support::Archiver;

// Checks which unpacker is chosen, then reads real and hand-made archives and compares the
// unpacked tree with what went in. The choice is tested with made-up sets of installed tools; the
// reading goes through Read, which empties the target, opens the archive and calls the reader.
// Tree turns a folder into a map, so a whole result is compared at once. Archives the archivers
// can make come from kMade, and the stored writers supply odd names, double names and hostile
// entries.
TEST(ChooseUnpacker, TheArchivesOwnToolThenUnarAndOtherwiseWhatToInstall) {
  const std::set<std::string_view> all = {"lsar", "unar", "lhasa", "arj", "arc"};
  const struct Case {
    DiskKind kind;
    std::set<std::string_view> installed;
    std::string_view tool;
    // None goes with a chosen tool. UnpackerMissing names the kind's own tool as the one to
    // install, while ToolMissing means that lsar is absent, for which the package is unar.
    CopyProblem problem;
    std::string detail;
  } cases[] = {
      {DiskKind::Lzh, all, "lhasa", CopyProblem::None, ""},
      {DiskKind::Arj, all, "arj", CopyProblem::None, ""},
      {DiskKind::Arc, all, "arc", CopyProblem::None, ""},
      {DiskKind::Lzh, {"lsar", "unar"}, "unar", CopyProblem::None, ""},
      {DiskKind::Lzh, {"lsar"}, "", CopyProblem::UnpackerMissing, "lhasa"},
      {DiskKind::Arc, {}, "", CopyProblem::UnpackerMissing, "arc"},
      {DiskKind::Arj, {"arj"}, "", CopyProblem::ToolMissing, "unar"},  // lsar lists every archive
  };
  for (const Case& c : cases) {
    // The question of what is installed is passed in, so the outcome does not depend on the
    // machine the test runs on.
    const auto there = [&](std::string_view tool) { return c.installed.count(tool) != 0; };
    const auto chosen = launcher::ChooseUnpacker(c.kind, there);
    EXPECT_EQ(chosen.tool, c.tool) << c.tool << " " << c.detail;
    EXPECT_EQ(chosen.missing.problem, c.problem) << c.tool << " " << c.detail;
    EXPECT_EQ(chosen.missing.detail, c.detail) << c.tool << " " << c.detail;
  }
}

// Every file under root with its bytes ("/" for a folder), by its path in root.
std::map<std::string, std::string> Tree(const std::string& root) {
  // A sorted map, because the directory iterator gives entries in no fixed order.
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Paths are taken relative to root, so trees in two different places can be equal.
    const std::string path = fs::relative(entry.path(), root).string();
    tree[path] = entry.is_directory() ? "/" : test_support::ScratchDir::ReadFile(entry.path().string());
  }
  return tree;
}

class ReadDosArchive : public launcher_test::DiskReaderTest {
 protected:
  void SetUp() override {
    // The base makes the files and out folders that the rest of the fixture uses, so it has to go
    // first.
    DiskReaderTest::SetUp();
    for (const char* tool : {"lsar", "unar", "lhasa", "arj", "jlha", "arc"}) {
      ASSERT_FALSE(launcher::FindTool(tool).empty()) << tool << " is missing: scripts/setup installs it";
    }
  }
  launcher::CopyResult Read(const std::string& archive, DiskKind kind, const launcher::DiskLimits& limits = {},
                            const launcher::ToolThere& there = launcher::ToolInstalled) {
    // The target is made anew for each call, so a test can read several archives in a row and
    // compare the full tree each time.
    fs::remove_all(out);
    fs::create_directory(out);
    // The namespace is needed here: inside this class the bare name ReadDosArchive means the
    // class.
    return launcher::ReadDosArchive(Open(archive), kind, out, limits, there);
  }
  // The sample disk in files, beside the fixture's folder, with some of its
  // files (those unar 1.10.1 fails on as lha compresses them) in folders too.
  void TakeTheSampleDisk() {
    // The fixture has already written files here; without overwrite_existing the copy would throw
    // at the first name that both have.
    fs::copy(SAMPLE_DISK, files, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(files + "/LESSEN/DEEL2");
    fs::copy_file(files + "/FRACTAAL.TXT", files + "/LESSEN/FRACTAAL.TXT");
    fs::copy_file(files + "/R.ASC", files + "/LESSEN/DEEL2/R.ASC");
  }
  // Ties an archiver to the kind its archive must be read as and to a file name, so a test can
  // loop over the three.
  struct Made {
    Archiver archiver;
    DiskKind kind;
    const char* name;
  };
  static constexpr Made kMade[] = {
      {Archiver::Lha, DiskKind::Lzh, "disk.lzh"}, {Archiver::Arj, DiskKind::Arj, "disk.arj"}, {Archiver::Arc, DiskKind::Arc, "disk.arc"}};
};

TEST_F(ReadDosArchive, TheWholeSampleDiskComesOutOfEachKindByteForByte) {
  TakeTheSampleDisk();
  auto expected = Tree(files);
  auto topOnly = expected;  // arc takes no folders
  // Both conditions are needed: the slash in its path removes LESSEN/FRACTAAL.TXT, and the value
  // "/" removes the folder LESSEN itself.
  std::erase_if(topOnly, [](const auto& entry) { return entry.first.find('/') != std::string::npos || entry.second == "/"; });
  for (const Made& made : kMade) {
    SCOPED_TRACE(made.name);
    const std::string archive = scratch.File(made.name);
    ASSERT_EQ(test_support::MakeArchive(made.archiver, archive, files), "");
    const auto result = Read(archive, made.kind);
    ASSERT_TRUE(result.Ok()) << result.detail;
    EXPECT_EQ(Tree(out), made.kind == DiskKind::Arc ? topOnly : expected);
  }
}

// Archives by hand: a name in code page 437 (0x90 is É), which lhasa writes
// in small letters and the copy takes back, and a name that comes twice, of
// which one is kept (without a word: arc would ask about it forever).
TEST_F(ReadDosArchive, NamesComeOutAsTheArchiveHoldsThemAndOfANameTwiceOne) {
  // The names are kept as raw bytes: 0x90 must come back as the same single byte, not as UTF-8.
  const std::map<std::string, std::string> named = {{"CAF\x90.TXT", "cafe"}, {"LEESMIJ.TXT", "hallo"}};
  test_support::WriteStoredLzh(scratch.File("named.lzh"), {{"CAF\x90.TXT", "cafe"}, {"LEESMIJ.TXT", "hallo"}});
  test_support::WriteStoredArc(scratch.File("named.arc"), {{"CAF\x90.TXT", "cafe"}, {"LEESMIJ.TXT", "hallo"}});
  test_support::WriteStoredLzh(scratch.File("twice.lzh"), {{"A.TXT", "first"}, {"A.TXT", "second!"}});
  test_support::WriteStoredArc(scratch.File("twice.arc"), {{"A.TXT", "first"}, {"A.TXT", "second!"}});
  for (const auto& [archive, kind] : {std::pair{"named.lzh", DiskKind::Lzh}, std::pair{"named.arc", DiskKind::Arc}}) {
    const auto result = Read(scratch.File(archive), kind);
    ASSERT_TRUE(result.Ok()) << archive << ": " << result.detail;
    EXPECT_EQ(Tree(out), named) << archive;
  }
  for (const auto& [archive, kind] : {std::pair{"twice.lzh", DiskKind::Lzh}, std::pair{"twice.arc", DiskKind::Arc}}) {
    const auto result = Read(scratch.File(archive), kind);
    ASSERT_TRUE(result.Ok()) << archive << ": " << result.detail;
    const auto tree = Tree(out);
    // The size is asserted first, because begin() of an empty tree must not be read.
    ASSERT_EQ(tree.size(), 1u) << archive;
    // Which of the two contents is kept may differ by tool; a mixture of both or an empty file
    // would fail.
    EXPECT_TRUE(tree.begin()->second == "first" || tree.begin()->second == "second!") << archive;
  }
}

// Without lhasa and arc, unar unpacks (stored members it reads soundly),
// its names in UTF-8 as lsar lists them.
TEST_F(ReadDosArchive, UnarStandsInForAMissingOwnTool) {
  // Hides lhasa and arc from the choice although SetUp has made sure they are installed.
  const auto withoutOwnTools = [](std::string_view tool) { return tool == "lsar" || tool == "unar"; };
  test_support::WriteStoredLzh(scratch.File("named.lzh"), {{"CAF\x90.TXT", "cafe"}, {"SUB/LEESMIJ.TXT", "hallo"}});
  test_support::WriteStoredArc(scratch.File("named.arc"), {{"CAF\x90.TXT", "cafe"}});
  // The byte 0x90 is expected as C3 89, the UTF-8 form of the same letter, and the folder SUB has
  // an entry of its own in the tree.
  const std::map<std::string, std::string> lzh = {{"CAF\xC3\x89.TXT", "cafe"}, {"SUB", "/"}, {"SUB/LEESMIJ.TXT", "hallo"}};
  const std::map<std::string, std::string> arc = {{"CAF\xC3\x89.TXT", "cafe"}};
  for (const auto& [archive, kind, tree] : {std::tuple{"named.lzh", DiskKind::Lzh, lzh}, std::tuple{"named.arc", DiskKind::Arc, arc}}) {
    const auto result = Read(scratch.File(archive), kind, {}, withoutOwnTools);
    ASSERT_TRUE(result.Ok()) << archive << ": " << result.detail;
    EXPECT_EQ(Tree(out), tree) << archive;
  }
}

// A byte changed in the packed data: lsar lists the archive as before, its
// tool finds the damage and says so.
TEST_F(ReadDosArchive, DamagedDataIsToldInTheToolsOwnWords) {
  TakeTheSampleDisk();
  for (const Made& made : kMade) {
    SCOPED_TRACE(made.name);
    ASSERT_EQ(test_support::MakeArchive(made.archiver, scratch.File(made.name), files), "");
    std::string bytes = scratch.Read(made.name);
    // XOR with a value other than zero changes the byte whatever it was. The middle of the archive
    // lies in the packed data, away from the header at the start.
    bytes[bytes.size() / 2] ^= 0x55;
    const auto result = Read(scratch.Write(std::string("bad-") + made.name, bytes), made.kind);
    EXPECT_EQ(result.problem, CopyProblem::Damaged);
    const std::string tool = made.kind == DiskKind::Lzh ? "lhasa" : made.kind == DiskKind::Arj ? "arj" : "arc";
    // rfind with position 0 looks at the start alone, so the detail must begin with the tool's
    // name.
    EXPECT_EQ(result.detail.rfind(tool + ": ", 0), 0u) << result.detail;
    std::string words = result.detail;
    // The tools write their messages in different cases, so the words are lowered before the
    // search. The parameter is unsigned char because tolower is undefined for negative values.
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(words.find("crc") != std::string::npos || words.find("fail") != std::string::npos) << result.detail;
  }
}

TEST_F(ReadDosArchive, HostileArchivesAreRefusedBeforeAnythingIsWritten) {
  // Lies beside the out folder, where ../x would end up.
  const std::string outside = scratch.File("x");
  using Entries = std::vector<test_support::LzhFixtureEntry>;
  const struct Case {
    const char* what;
    // In the case of too many files all eleven entries have the same name, so the limit of 10 goes
    // by entries and not by distinct names.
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
    EXPECT_EQ(Read(archive, DiskKind::Lzh, {1000, 10}).problem, c.problem);
    EXPECT_TRUE(OutIsEmpty());
    // Asks about the path itself and not about a link's target, so a link left there is noticed
    // too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
  }
}

TEST_F(ReadDosArchive, APasswordAndATreeTooDeepAreRefused) {
  const std::string locked = scratch.File("locked.arj");
  // The option -g sets the password. R.ASC is found because arj runs in the files folder.
  ASSERT_EQ(test_support::RunProcess({"arj", "a", "-gGEHEIM", "-y", locked, "R.ASC"}, files).exitCode, 0);
  EXPECT_EQ(Read(locked, DiskKind::Arj).problem, CopyProblem::Encrypted);
  std::string deep = "files/DIEP";
  // DIEP and 70 times D put X.TXT 71 folders deep, which the default limits refuse.
  for (int i = 0; i < 70; ++i) deep += "/D";
  fs::create_directories(scratch.File(deep));
  scratch.Write(deep + "/X.TXT", "x");
  const std::string archive = scratch.File("deep.arj");
  ASSERT_EQ(test_support::MakeArchive(Archiver::Arj, archive, files), "");
  EXPECT_EQ(Read(archive, DiskKind::Arj).problem, CopyProblem::TooDeep);
  EXPECT_TRUE(OutIsEmpty());
}

TEST_F(ReadDosArchive, ADamagedArchiveSaysWhatLsarSaysAndAnotherKindIsNoneOfThese) {
  const std::string archive = scratch.File("disk.arj");
  ASSERT_EQ(test_support::MakeArchive(Archiver::Arj, archive, files), "");
  const std::string whole = scratch.Read("disk.arj");
  // Half an archive already fails at the listing, so the words come from lsar and not from arj,
  // unlike damage in the packed data.
  const auto cut = Read(scratch.Write("cut.arj", whole.substr(0, whole.size() / 2)), DiskKind::Arj);
  EXPECT_EQ(cut.problem, CopyProblem::Damaged);
  EXPECT_EQ(cut.detail.rfind("lsar: ", 0), 0u) << cut.detail;
  // The archive is whole, but the kind asked for is wrong. What lsar reads must match that kind,
  // or the copy stops as Damaged and the detail names the format found.
  const auto other = Read(archive, DiskKind::Lzh);
  EXPECT_EQ(other.problem, CopyProblem::Damaged);
  EXPECT_EQ(other.detail, "lsar leest het als ARJ");
}

}  // namespace
