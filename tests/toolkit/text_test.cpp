// Text helpers: the case fold over every byte, tab expansion, path pieces.
#include "toolkit/text.hpp"

#include <gtest/gtest.h>

#include <map>

namespace toolkit {
namespace {

TEST(UpperCase, EveryByteFollowsTheTable) {
  // The accented small letters of code page 437 and what they become.
  const std::map<int, int> accented = {
      {129, 154}, {130, 144}, {131, 'A'}, {132, 142}, {133, 'A'}, {134, 143}, {135, 128},
      {136, 'E'}, {137, 'E'}, {138, 'E'}, {139, 'I'}, {140, 'I'}, {141, 'I'}, {145, 146},
      {147, 'O'}, {148, 153}, {149, 'O'}, {150, 'U'}, {151, 'U'}, {152, 'Y'}, {160, 'A'},
      {161, 'I'}, {162, 'O'}, {163, 'U'}, {164, 165}, {166, 'A'}, {167, 'O'}};
  for (int c = 0; c < 256; ++c) {
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 32;
    if (auto it = accented.find(c); it != accented.end()) expected = it->second;
    EXPECT_EQ(UpperCase(static_cast<unsigned char>(c)), expected) << "byte " << c;
  }
  EXPECT_EQ(UpperCase(std::string_view("leesmij.txt \x81\x87\x94")), "LEESMIJ.TXT \x9A\x80\x99");
}

TEST(ExpandTabs, StopsEveryEightColumnsAndCutsAt255) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\tA", std::string(8, ' ') + "A"},
      {"abcde\tx", "abcde   x"},
      {"abcdefgh\tx", "abcdefgh        x"},
      {"a\t\tb", "a" + std::string(15, ' ') + "b"},
      {"no tabs", "no tabs"},
      {std::string(300, 'x'), std::string(255, 'x')},
      {std::string(250, 'x') + "\tyz", std::string(250, 'x') + std::string(5, ' ')},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandTabs(c.in), c.out) << c.in;
}

TEST(NormalisePath, DropsRepeatedSlashesAndDotsOnly) {
  struct Case {
    std::string path, normal;
  } cases[] = {
      {"LEESMIJ.TXT", "LEESMIJ.TXT"},
      {"a//b/./c", "a/b/c"},
      {"./a", "a"},
      {"dir/", "dir/"},
      {"//", "/"},
      {".", "."},
      {"../Up/MiXeD.Txt", "../Up/MiXeD.Txt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisePath(c.path), c.normal) << c.path;
}

TEST(TextHelpers, PadRightAndLongToText) {
  EXPECT_EQ(PadRight("ab", 5), "ab   ");
  EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
  EXPECT_EQ(LongToText(0), "0");
  EXPECT_EQ(LongToText(-2147483647L - 1), "-2147483648");
}

}  // namespace
}  // namespace toolkit
