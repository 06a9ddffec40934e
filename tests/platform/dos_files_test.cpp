// The DOS file rules: path parts, joins, names that stay inside a disk and
// the case-insensitive lookup.
#include "platform/text/dos_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

// Splits, joins and vets path strings without touching the disk, then looks names up among real
// files in a scratch directory. The string checks share no state. The lookup check moves the whole
// process into its scratch directory, so its relative names resolve there and it must move out
// again at the end. The listing check works on open descriptors, which it closes itself.
TEST(DosFiles, NameAndDirectoryParts) {
  struct Case {
    std::string path, name, directory;
  } cases[] = {
      {"LEESMIJ.TXT", "LEESMIJ.TXT", ""},
      {"/x", "x", "/"},
      {"/tmp/dir/file.txt", "file.txt", "/tmp/dir"},
      {"a//b/./c", "c", "a//b/."},
      {"dir/", "", "dir"},
      {"//", "", "/"},
      {"../Up/MiXeD.Txt", "MiXeD.Txt", "../Up"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamePart(c.path), c.name) << c.path;
    EXPECT_EQ(DirectoryPart(c.path), c.directory) << c.path;
  }
  using Parts = std::vector<std::string_view>;
  // Empty components vanish but "." stays, so the result is not a normalised path. The separator
  // is "/" unless a second argument names a set of them, as the backslash case below does.
  EXPECT_EQ(PathComponents("a//b/./c/"), (Parts{"a", "b", ".", "c"}));
  EXPECT_EQ(PathComponents("/"), Parts{});
  EXPECT_EQ(PathComponents("\\SUB\\..//x", "/\\"), (Parts{"SUB", "..", "x"}));
  EXPECT_EQ(JoinPath("", "a"), "a");
  EXPECT_EQ(JoinPath("/", "a"), "/a");
  EXPECT_EQ(JoinPath("d/", "a"), "d/a");
  EXPECT_EQ(JoinPath("d", "a"), "d/a");
}

TEST(DosFiles, NameStaysInsideAllowsOnlyRelativeNamesWithoutParentStepsOrControlCharacters) {
  // A component is refused when it is exactly "..", so "..A" and "a/.../b" pass. Both slashes
  // separate components, and bytes from 0x80 up, such as 0x90, do not count as control characters.
  for (const char* good : {"A.TXT", "SUB/A.TXT", "SUB\\A.TXT", "..A", "A..", "a/.../b", "Lange naam.txt", "CAF\x90.TXT"}) {
    EXPECT_TRUE(NameStaysInside(good)) << good;
  }
  for (const char* bad : {"", "..", "../x", "a/..", "a/../../b", "/x", "\\x", "a\\..\\b", "a\nb", "A\x1B[2J", "A\x7F"}) {
    EXPECT_FALSE(NameStaysInside(bad)) << bad;
  }
}

TEST(DosFiles, MatchPathPrefersTheExactNameThenMatchesEachComponentInAnyCase) {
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
  // "Readme" has no exact match and two in any case, and README must be the one chosen, so the
  // result may not hang on directory order.
  for (const Case& c : cases) EXPECT_EQ(MatchPath(c.path), c.match) << c.path;
  // The working directory belongs to the process, so it is moved away before scratch goes out of
  // scope.
  ASSERT_EQ(chdir("/"), 0);
}

TEST(DosFiles, FolderNamesListsAllButDotsEachTimeFromTheStart) {
  test_support::ScratchDir scratch;
  scratch.Write("A.TXT", "");
  scratch.MakeDir("SUB");
  const int folder = open(scratch.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  // One descriptor keeps one read position, so a second listing that did not rewind would come
  // back empty.
  for (int time = 1; time <= 2; ++time) {
    auto names = FolderNames(folder);
    ASSERT_TRUE(names.has_value());
    // The system returns directory entries in no set order.
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"A.TXT", "SUB"})) << "listing " << time;
  }
  close(folder);
  // A descriptor of a plain file must give no value, which callers can tell from an empty folder.
  const int file = open(scratch.File("A.TXT").c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_FALSE(FolderNames(file).has_value());
  close(file);
}

}  // namespace
}  // namespace platform
