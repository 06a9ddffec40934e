// The DOS file rules in the file system: the case-insensitive lookup, an
// exact name first, and the names of a folder.
#include "platform/system/folder_lookup.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

TEST(FolderLookup, MatchPathPrefersTheExactNameThenMatchesEachComponentInAnyCase) {
  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  ASSERT_EQ(chdir(dir.c_str()), 0);
  scratch.MakeDir("Artikelen");
  scratch.Write("Artikelen/LeesMij.txt", "x");
  scratch.Write("readme", "x");
  scratch.Write("README", "x");
  scratch.Write("\x81" "ber.txt", "x");             // ü as a code-page-437 byte
  scratch.Write("geld\xC3\xA9.txt", "x");            // é in UTF-8
  scratch.Write("\xE6\x96\x87.txt", "x");            // a character code page 437 lacks
  struct Case {
    std::string path, match;
  } cases[] = {
      {"Artikelen/LeesMij.txt", "Artikelen/LeesMij.txt"},
      {"ARTIKELEN/LEESMIJ.TXT", "Artikelen/LeesMij.txt"},
      {"./artikelen//leesmij.TXT", "./Artikelen/LeesMij.txt"},
      {dir + "/ARTIKELEN/leesmij.txt", dir + "/Artikelen/LeesMij.txt"},
      {"artikelen", "Artikelen"},
      {"readme", "readme"},
      {"README", "README"},
      {"Readme", "README"},
      {"\x9A" "BER.TXT", "\x81" "ber.txt"},
      {"GELD\xC3\x89.TXT", "geld\xC3\xA9.txt"},      // É finds é
      {"GELDE.TXT", ""},                             // but the plain letter does not
      {"\xE6\x96\x87.TXT", "\xE6\x96\x87.txt"},
      {"\xE6\x96\x88.txt", ""},                      // another such character is another name
      {"artikelen/missing.txt", ""},
      {"missing/leesmij.txt", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchPath(c.path), c.match) << c.path;
  ASSERT_EQ(chdir("/"), 0);
}

TEST(FolderLookup, FolderNamesListsAllButDotsEachTimeFromTheStart) {
  test_support::ScratchDir scratch;
  scratch.Write("A.TXT", "");
  scratch.MakeDir("SUB");
  const int folder = open(scratch.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  for (int time = 1; time <= 2; ++time) {
    auto names = FolderNames(folder);
    ASSERT_TRUE(names.has_value());
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"A.TXT", "SUB"})) << "listing " << time;
  }
  close(folder);
  const int file = open(scratch.File("A.TXT").c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_FALSE(FolderNames(file).has_value());
  close(file);
}

}  // namespace
}  // namespace platform
