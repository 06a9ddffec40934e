// The DOS file rules as rules of text: path parts, joins and the names that
// stay inside a disk.
#include "platform/text/dos_files.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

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
  // Both parts split at the last slash and leave the rest unnormalised: "a//b/./c" gives "c" and
  // "a//b/.". The root keeps its slash, so "/x" differs from a bare name, whose directory is
  // empty.
  for (const Case& c : cases) {
    EXPECT_EQ(NamePart(c.path), c.name) << c.path;
    EXPECT_EQ(DirectoryPart(c.path), c.directory) << c.path;
  }
  using Parts = std::vector<std::string_view>;
  EXPECT_EQ(PathComponents("a//b/./c/"), (Parts{"a", "b", ".", "c"}));
  EXPECT_EQ(PathComponents("/"), Parts{});
  // The second argument lists the separator characters; empty parts vanish, but ".." is kept, not
  // resolved.
  EXPECT_EQ(PathComponents("\\SUB\\..//x", "/\\"), (Parts{"SUB", "..", "x"}));
  EXPECT_EQ(JoinPath("", "a"), "a");
  EXPECT_EQ(JoinPath("/", "a"), "/a");
  EXPECT_EQ(JoinPath("d/", "a"), "d/a");
  EXPECT_EQ(JoinPath("d", "a"), "d/a");
}

TEST(DosFiles, NameStaysInsideAllowsOnlyRelativeNamesWithoutParentStepsOrControlCharacters) {
  // Dots count only as a whole component, and 0x90 must pass even where char is signed and the
  // byte is negative.
  for (const char* good : {"A.TXT", "SUB/A.TXT", "SUB\\A.TXT", "..A", "A..", "a/.../b", "Lange naam.txt", "CAF\x90.TXT"}) {
    EXPECT_TRUE(NameStaysInside(good)) << good;
  }
  // "a/.." is refused though it leads back to the start: any parent step fails, wherever it lands.
  for (const char* bad : {"", "..", "../x", "a/..", "a/../../b", "/x", "\\x", "a\\..\\b", "a\nb", "A\x1B[2J", "A\x7F"}) {
    EXPECT_FALSE(NameStaysInside(bad)) << bad;
  }
}

}  // namespace
}  // namespace platform
