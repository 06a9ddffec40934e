// Texts for standard error: text from outside is made safe for the terminal
// before it is written.
#include "platform/system/system_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Printable, ControlCharactersBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "/home/gebruiker/disk", "/home/gebruiker/disk"},
      {"escape sequence", "/x\x1b[2J", "/x?[2J"},
      {"line end, tab and DEL", "a\nb\tc\x7F", "a?b?c?"},
      {"UTF-8 accents kept", "/tmp/caf\xC3\xA9", "/tmp/caf\xC3\xA9"},
      {"UTF-8 C1 control", "a\xC2\x9B" "2J", "a?2J"},
      {"Latin-1 byte kept, C1 byte replaced", "caf\xE9\x9B", "caf\xE9?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace platform
