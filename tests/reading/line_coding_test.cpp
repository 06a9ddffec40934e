// The stored form of a line: tabs every eight columns and the cut at 128.
#include "reading/line_coding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace reading {
namespace {

// Each case checks the stored text and the returned cut flag separately, because "abc" is stored
// the same whether or not the reader had already skipped a rest.
TEST(MakeStoredLine, TabsEveryEightAndTheCutAt128) {
  const std::string x120(120, 'x');
  const struct {
    const char* name;
    std::string chars;
    bool truncated;
    std::string stored;
    // Expected result: true when more than blanks and tabs is lost past 128, so a 129th y counts
    // and trailing blanks do not.
    bool cut;
  } cases[] = {
      {"short", "abc", false, "abc", false},
      {"a tab after 5", "abcde\tX", false, "abcde   X", false},
      {"a leading tab", "\tX", false, "        X", false},
      {"129 characters", std::string(129, 'y'), false, std::string(128, 'y'), true},
      {"blanks and tabs beyond 128", std::string(128, 'y') + "  \t ", false, std::string(128, 'y'), false},
      {"a tab that reaches past 128", x120 + "\t\tz", false, x120 + "        ", true},
      {"a tab up to 128 exactly", x120 + "\t", false, x120 + "        ", false},
      {"the reader skipped a rest", "abc", true, "abc", true},
  };
  for (const auto& c : cases) {
    StoredLine line;
    EXPECT_EQ(MakeStoredLine(c.chars, c.truncated, line), c.cut) << c.name;
    EXPECT_EQ(std::string(line.View()), c.stored) << c.name;
  }
}

TEST(MakeStoredLine, ADecodedPictureOfATabIsNoTab) {
  // One flag per input character: index 1 keeps the first tab as a single stored character, so the
  // second, at column 3 counted from 0, becomes five blanks up to column 8.
  const bool pictures[] = {false, true, false, false, false};
  StoredLine line;
  EXPECT_FALSE(MakeStoredLine("a\tb\tc", false, line, pictures));
  EXPECT_EQ(std::string(line.View()), "a\tb     c");
}

}  // namespace
}  // namespace reading
