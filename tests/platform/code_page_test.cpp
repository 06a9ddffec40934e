// Code page 437 and UTF-8 both ways: names shown in cells and names typed in cells.
#include "platform/text/code_page.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CodePage, Utf8ToCp437) {
  struct Case {
    std::string utf8, want;
  };
  const Case cases[] = {
      {"leesmij.txt", "leesmij.txt"},
      {"a\tb\x1b\x7f", "a\tb\x1b\x7f"},                // ASCII controls stand for themselves
      {"financi\xC3\xAB" "le", "financi\x89le"},       // ë
      {"id\xC3\xA9" "e", "id\x82" "e"},                 // é
      {"\xE2\x94\x82", "\xB3"},                        // │
      {"\xE2\x82\xAC", "?"},                           // € has no cp437 form
      {"a\xFF" "b", "a?b"},                            // not UTF-8
      {"\xC3", "?"},                                   // cut off
      {"\xC0\xAF", "??"},                              // overlong
      {"\xED\xA0\x80", "???"},                         // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.want) << c.utf8;
}

TEST(CodePage, Cp437ToUtf8RoundTrips) {
  EXPECT_EQ(Cp437ToUtf8("artikel_\x82.txt"), "artikel_\xC3\xA9.txt");
  for (int b = 32; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(one)), one) << b;
  }
}

}  // namespace
}  // namespace platform
