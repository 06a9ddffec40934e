// Text helpers: the case fold, tab expansion, padding, the normal form of a path.
#include "toolkit/text.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(UpperCase, LettersAndAccentsFoldOnceAndEverythingElseStays) {
  // a-z, accented letters to their capitals or to the plain capital, and back to nothing else.
  EXPECT_EQ(UpperCase(std::string_view("leesmij.txt \x81\x87\x94\x89\xa0")), "LEESMIJ.TXT \x9A\x80\x99" "EA");
  for (int c = 0; c < 256; ++c) {
    const unsigned char folded = UpperCase(static_cast<unsigned char>(c));
    EXPECT_EQ(UpperCase(folded), folded) << "byte " << c;  // a capital folds to itself
  }
  for (int kept : {0x41, 0x5A, 0x30, 0x40, 0x5B, 0x60, 0x7B, 0x80, 0x90, 0xB3, 0xE1, 0xFF}) {
    EXPECT_EQ(UpperCase(static_cast<unsigned char>(kept)), kept) << kept;
  }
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
  for (const Case& c : cases) {
    char out[255];
    std::size_t length = 0;
    (void)ExpandTabs(c.in, 8, out, sizeof out, length);
    EXPECT_EQ(std::string(out, length), c.out) << c.in;
  }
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

TEST(TextHelpers, PadRightKeepsALongerTextWhole) {
  EXPECT_EQ(PadRight("ab", 5), "ab   ");
  EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
}

}  // namespace
}  // namespace toolkit
