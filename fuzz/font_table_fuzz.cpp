// A font's Unicode table from any text: every entry names a glyph inside the
// font, and the table written again in the same text form (a line a glyph
// and a character) reads back as the same table. Input: the table's text.
#include <cstdio>
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "platform/pixels/font_table.hpp"

namespace {

constexpr std::size_t kGlyphs = 512;

std::string Written(const platform::GlyphTable& table) {
  std::string text;
  for (const auto& [ch, glyph] : table) {
    char line[40];
    std::snprintf(line, sizeof line, "0x%zx U+%04x\n", glyph, static_cast<unsigned>(ch));
    text += line;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::GlyphTable table = platform::ReadTableText({reinterpret_cast<const char*>(data), size}, kGlyphs);
  for (const auto& [ch, glyph] : table) {
    fuzz::Expect(glyph < kGlyphs, "a glyph outside the font: " + std::to_string(glyph));
    fuzz::Expect(ch <= 0x10FFFF, "no character: " + std::to_string(static_cast<unsigned>(ch)));
  }
  fuzz::Expect(platform::ReadTableText(Written(table), kGlyphs) == table, "the table written reads back otherwise");
  return 0;
}
