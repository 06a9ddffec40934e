// The check every archive's listing passes before it is unpacked, and what
// its entries promise once unpacked.
#include "launcher/archive_entries.hpp"

#include <gtest/gtest.h>

namespace {

using launcher::ArchiveEntry;
using launcher::CopyProblem;

// Feeds hand-made listings to the check, the byte count and the search for double names, with no
// archive on disk. Nested builds paths of a given depth for the cases around the depth limit. The
// check must name the first problem it meets by kind and, where one entry is to blame for its
// name, link or password, give that name back unchanged.
std::string Nested(int folders) {
  std::string name;
  for (int i = 0; i < folders; ++i) name += "D/";
  return name + "X.TXT";
}

TEST(CheckArchiveEntries, RefusesNamesOutsideControlsDepthLinksPasswordsAndTooMuch) {
  // The cases stand on both sides of each limit. 10 + 0 + 990 = 1000 bytes in three entries pass,
  // while 600 + 401 = 1001 bytes or a fourth entry do not. Sizes 1 and ~0ull would wrap to 0 in a
  // plain 64-bit sum and seem to fit.
  const launcher::DiskLimits limits{1000, 3, 64};
  struct Case {
    const char* what;
    std::vector<ArchiveEntry> entries;
    CopyProblem problem;
    // Empty for depth and size. A name that both leads out and holds a control character counts as
    // ControlName.
    std::string detail;
  } cases[] = {
      {"plain files", {{"A.TXT", 10}, {"SUB/", 0, true}, {"SUB/B.TXT", 990}}, CopyProblem::None, ""},
      {"zip slip", {{"A.TXT", 1}, {"../x", 1}}, CopyProblem::UnsafeName, "../x"},
      {"deeper slip", {{"SUB/../../x", 1}}, CopyProblem::UnsafeName, "SUB/../../x"},
      {"DOS separators", {{"SUB\\..\\..\\x", 1}}, CopyProblem::UnsafeName, "SUB\\..\\..\\x"},
      {"absolute name", {{"/etc/x", 1}}, CopyProblem::UnsafeName, "/etc/x"},
      {"an escape sequence", {{"\x1b]0;PWNED\a.TXT", 1}}, CopyProblem::ControlName, "\x1b]0;PWNED\a.TXT"},
      {"an escape sequence leading out", {{"../\x1b[2J", 1}}, CopyProblem::ControlName, "../\x1b[2J"},
      {"64 folders deep", {{Nested(64), 1}}, CopyProblem::None, ""},
      {"65 folders deep", {{Nested(65), 1}}, CopyProblem::TooDeep, ""},
      {"a folder 65 deep", {{Nested(64) + "/", 0, true}}, CopyProblem::TooDeep, ""},
      {"a link", {{"link", 11, false, true}}, CopyProblem::Link, "link"},
      {"a password", {{"secret.txt", 3, false, false, true}}, CopyProblem::Encrypted, "secret.txt"},
      {"too many bytes", {{"A", 600}, {"B", 401}}, CopyProblem::TooLarge, ""},
      {"sizes that overflow a sum", {{"A", 1}, {"B", ~0ull}}, CopyProblem::TooLarge, ""},
      {"too many entries", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, CopyProblem::TooLarge, ""},
  };
  for (const Case& c : cases) {
    const auto result = launcher::CheckArchiveEntries(c.entries, limits);
    EXPECT_EQ(result.problem, c.problem) << c.what;
    EXPECT_EQ(result.detail, c.detail) << c.what;
  }
}

TEST(PromisedBytes, CountsEachNameOnceAndNoFolders) {
  // 10 + 5 = 15: the folder's 7 is left out, and of the two A.TXT entries the first one's size
  // counts.
  EXPECT_EQ(launcher::PromisedBytes({{"A.TXT", 10}, {"SUB/", 7, true}, {"SUB/B.TXT", 5}, {"A.TXT", 99}}), 15u);
  EXPECT_EQ(launcher::PromisedBytes({}), 0u);
}

TEST(NamesAFileTwice, SeesNamesAsTheDisksNameRuleDoes) {
  const struct {
    std::vector<ArchiveEntry> entries;
    bool twice;
  } cases[] = {
      {{{"A.TXT", 1}, {"SUB/A.TXT", 1}, {"B.TXT", 1}}, false},
      {{{"SUB/", 0, true}, {"SUB", 0, true}, {"SUB/A.TXT", 1}}, false},  // a folder listed again
      {{{"A.TXT", 1}, {"B.TXT", 1}, {"A.TXT", 2}}, true},
      {{{"LESSEN/X", 1}, {"lessen/x", 1}}, true},
      {{{"CAF\xC3\x89.TXT", 1}, {"caf\xC3\xA9.txt", 1}}, true},  // É and é in UTF-8
  };
  // Case is ignored in folder names and in accented letters too, but a folder listed twice is no
  // double file.
  for (const auto& c : cases) EXPECT_EQ(launcher::NamesAFileTwice(c.entries), c.twice) << c.entries.front().name;
}

}  // namespace
