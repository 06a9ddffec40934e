// The check of an archive's copy against its listing, on copies written by
// hand: names in other letters given the archive's back, and every
// difference named.
#include "launcher/listed_copy.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::ArchiveEntry;
using launcher::CopyProblem;

// A copy as (path, content) pairs; a path ending in "/" is a folder.
using Copy = std::vector<std::pair<std::string, std::string>>;

class CheckCopyAgainstListing : public ::testing::Test {
 protected:
  std::string Make(const Copy& copy) {
    const std::string root = scratch.File("copy" + std::to_string(++made));
    fs::create_directory(root);
    for (const auto& [path, content] : copy) {
      const fs::path at = root + "/" + path;
      fs::create_directories(path.back() == '/' ? at : at.parent_path());
      if (path.back() != '/') scratch.Write(fs::relative(at, scratch.Path()).string(), content);
    }
    return root;
  }
  test_support::ScratchDir scratch;
  int made = 0;
};

TEST_F(CheckCopyAgainstListing, NamesInOtherLettersGetTheArchivesOwnBack) {
  // As lhasa writes an MS-DOS archive: small letters, code page 437 kept (0x90 is É).
  const std::string root = Make({{"lessen/", ""}, {"lessen/x", "xxx"}, {"lessen/deel2/y.txt", "yy"},
                                 {"r.asc", "r"}, {"caf\x90.txt", "cafe"}, {"\xC3\x89N.TXT", "een"}});
  const std::vector<ArchiveEntry> entries = {
      {"LESSEN/", 0, true},   {"LESSEN/X", 3},          {"LESSEN/DEEL2/Y.TXT", 2}, {"R.ASC", 1},
      {"CAF\xC3\x89.TXT", 4},  // lsar's UTF-8 of the archive's CAF\x90.TXT
      {"\xC3\x89N.TXT", 3},    // written in lsar's UTF-8 (as unar does): kept so
  };
  const auto result = launcher::CheckCopyAgainstListing(root, entries, {});
  ASSERT_TRUE(result.Ok()) << result.detail;
  for (const char* name : {"LESSEN/X", "LESSEN/DEEL2/Y.TXT", "R.ASC", "CAF\x90.TXT", "\xC3\x89N.TXT"}) {
    EXPECT_TRUE(fs::exists(root + "/" + name)) << name;
  }
}

TEST_F(CheckCopyAgainstListing, EveryDifferenceIsNamed) {
  const struct Case {
    const char* what;
    Copy copy;
    std::vector<ArchiveEntry> entries;
    std::string detail;  // empty: the copy passes
  } cases[] = {
      {"a file missing", {{"A.TXT", "a"}}, {{"A.TXT", 1}, {"SUB/B.TXT", 1}},
       "SUB/B.TXT: staat in de inhoudsopgave, maar niet in de kopie"},
      {"a file cut", {{"A.TXT", "a"}}, {{"A.TXT", 5}}, "A.TXT: de kopie telt 1 van de 5 bytes die de inhoudsopgave noemt"},
      {"a file longer", {{"A.TXT", "abc"}}, {{"A.TXT", 1}},
       "A.TXT: de kopie telt 3 van de 1 bytes die de inhoudsopgave noemt"},
      {"a folder that is a file", {{"A", ""}}, {{"A/", 0, true}}, "A: is in de kopie geen map"},
      {"a file that is a folder", {{"A/", ""}}, {{"A", 0}}, "A: is in de kopie geen gewoon bestand"},
      {"more than listed", {{"A.TXT", "a"}, {"B.TXT", "b"}}, {{"A.TXT", 1}},
       "de kopie bevat meer dan de inhoudsopgave noemt"},
      {"a name listed twice: the first counts", {{"A.TXT", "first"}}, {{"A.TXT", 5}, {"A.TXT", 7}}, ""},
      {"one folder in two letters", {{"lessen/x", "x"}, {"lessen/Y", "y"}}, {{"LESSEN/X", 1}, {"lessen/Y", 1}}, ""},
  };
  for (const Case& c : cases) {
    const auto result = launcher::CheckCopyAgainstListing(Make(c.copy), c.entries, {});
    EXPECT_EQ(result.problem, c.detail.empty() ? CopyProblem::None : CopyProblem::Damaged) << c.what;
    EXPECT_EQ(result.detail, c.detail) << c.what;
  }
}

}  // namespace
