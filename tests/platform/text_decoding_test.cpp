// The UTF-8 rule for texts from a disk: what counts as UTF-8 beyond ASCII,
// each character decoded into its code-page-437 byte, the byte order mark,
// and a character cut off where the reading stopped.
#include "platform/text/text_decoding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(DecodeUtf8Piece, PlainUtf8OrNot) {
  const struct {
    const char* name;
    std::string raw;
    bool cutOff;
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
    EXPECT_EQ(DecodeUtf8Piece(c.raw, c.cutOff, false, out, n), c.kind) << c.name;
    EXPECT_EQ(Utf8KindOf(c.raw, c.cutOff), c.kind) << c.name;
  }
}

TEST(DecodeUtf8Piece, EachCharacterAsItsCodePage437Byte) {
  const struct {
    const char* name;
    std::string raw;
    bool start;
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
    EXPECT_EQ(DecodeUtf8Piece(c.raw, true, c.start, out, n), Utf8Kind::Utf8) << c.name;
    EXPECT_EQ(std::string(out, n), c.cp437) << c.name;
  }
}

TEST(TextAsCp437, ConvertsOnlyUtf8BeyondAscii) {
  EXPECT_EQ(TextAsCp437("gewoon ASCII", false), "gewoon ASCII");
  EXPECT_EQ(TextAsCp437("\xC3\xA9\xC3\xA9n", false), "\x82\x82n");
  EXPECT_EQ(TextAsCp437("\x82\x82n", false), "\x82\x82n");  // not UTF-8: code page 437 as it is
  EXPECT_EQ(TextAsCp437("\xEF\xBB\xBF" "caf\xC3\xA9", false), "caf\x82");
  // A head read up to a limit: its cut-off character does not count and is left out.
  EXPECT_EQ(TextAsCp437("\xC3\xA9 en \xC3", true), "\x82 en ");
  // A whole text with a cut-off character is no UTF-8.
  EXPECT_EQ(TextAsCp437("\xC3\xA9 en \xC3", false), "\xC3\xA9 en \xC3");
}

}  // namespace
}  // namespace platform
