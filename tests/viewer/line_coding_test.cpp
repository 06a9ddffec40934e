// The forms of a stored line: what counts as UTF-8, the cut at 128 with
// tabs, and UTF-8 decoded into code page 437.
#include "viewer/line_coding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

// Checks only the kind, not the decoded text. Plain is ASCII throughout, Utf8 has at least one
// well-formed longer character, and NotUtf8 has a byte that fits no such character: \x89 in
// "financi\x89le" continues a character that never began.
TEST(DecodeUtf8Line, PlainUtf8OrNot) {
  const struct {
    const char* name;
    std::string raw;
    // True when the reader stopped before the line's end. The bytes "ab\xE2\x94" lack the third
    // byte of a character: at a real line end that makes them NotUtf8, in a truncated line the
    // missing byte may lie in the skipped rest.
    bool truncated;
    Utf8Kind kind;
  } cases[] = {
      {"ASCII", "gewoon tekst\t1", false, Utf8Kind::Plain},
      {"an accent", "financi\xC3\xABle", false, Utf8Kind::Utf8},
      {"a box line", "\xE2\x94\x80\xE2\x94\x80", false, Utf8Kind::Utf8},
      {"code page 437 accent", "financi\x89le", false, Utf8Kind::NotUtf8},
      {"code page 437 box line", "\xC4\xC4\xC4", false, Utf8Kind::NotUtf8},
      {"a character cut off at the end", "ab\xE2\x94", false, Utf8Kind::NotUtf8},
      {"cut off where the reader stopped", "ab\xE2\x94", true, Utf8Kind::Utf8},
      {"overlong", "\xC0\xAF", false, Utf8Kind::NotUtf8},
  };
  for (const auto& c : cases) {
    char out[64];
    std::size_t n = 0;
    EXPECT_EQ(DecodeUtf8Line(c.raw, c.truncated, false, out, n), c.kind) << c.name;
  }
}

TEST(MakeStoredLine, TabsEveryEightAndTheCutAt128) {
  // 120 is a multiple of 8, so one tab after it fills columns 121 to 128 exactly.
  const std::string x120(120, 'x');
  const struct {
    const char* name;
    std::string chars;
    bool truncated;
    std::string stored;
    // True when something other than blanks was lost. In x120 + "\t\tz" the first tab reaches 128,
    // the second adds nothing, and the lost z makes it a cut. A truncated line counts as cut even
    // when only "abc" is stored.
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

TEST(DecodeUtf8Line, EachCharacterAsItsCodePage437Byte) {
  const struct {
    const char* name;
    std::string raw;
    bool start;
    // Some literals are split, as in "\x8B" "ef", because a hex escape would otherwise take the
    // letters e and f as further digits.
    std::string cp437;
  } cases[] = {
      {"box lines", "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90", false, "\xDA\xC4\xBF"},
      {"accents", "caf\xC3\xA9 na\xC3\xAF" "ef", false, "caf\x82 na\x8B" "ef"},
      {"shades and blocks", "\xE2\x96\x91\xE2\x96\x88", false, "\xB0\xDB"},
      {"the PC's pictures", "\xE2\x98\xBA\xE2\x99\xAA", false, "\x01\x0D"},
      {"no form in code page 437", "\xE2\x82\xAC 5", false, "? 5"},
      {"a byte order mark at the start", "\xEF\xBB\xBFtekst", true, "tekst"},
      {"a byte order mark elsewhere", "\xEF\xBB\xBFtekst", false, "?tekst"},
      {"a no-break space", "a\xC2\xA0" "b", false, "a\xFF" "b"},
      {"a cut-off character at the end is left out", "ab\xE2\x94", false, "ab"},
  };
  for (const auto& c : cases) {
    char out[64];
    std::size_t n = 0;
    // Truncated is true for every row, which lets the last one pass as Utf8; its incomplete
    // character is then left out. The start flag decides whether a byte order mark vanishes or
    // becomes "?".
    EXPECT_EQ(DecodeUtf8Line(c.raw, true, c.start, out, n), Utf8Kind::Utf8) << c.name;
    // The length comes from n, since the output is not taken to end in a zero byte.
    EXPECT_EQ(std::string(out, n), c.cp437) << c.name;
  }
}

}  // namespace
}  // namespace viewer
