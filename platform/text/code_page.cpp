// Code page 437 to UTF-8 and back, through the glyph table.
#include "platform/text/code_page.hpp"

#include <array>

#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

// Converts text between code page 437 and UTF-8 one character at a time through the glyph table; a
// byte that does not decode costs one replacement, and decoding resumes at the byte after it.
std::string Utf8ToCp437(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char c = DecodeUtf8(utf8);
    if (c.status != Utf8Status::Ok) {
      out.push_back(replacement);
      utf8.remove_prefix(1);  // each byte of a broken sequence stands for itself
      continue;
    }
    const int b = Cp437ByteOf(c.ch);
    out.push_back(b < 0 ? replacement : static_cast<char>(b));
    utf8.remove_prefix(c.length);
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      // GlyphOf(255) is a plain space, which would convert back to 32; the no-break space converts
      // back to 255.
      AppendUtf8(out, b == 255 ? U'\u00A0' : GlyphOf(b));
    }
  }
  return out;
}

std::string_view TextOutForm(unsigned char byte) {
  static const std::array<std::string, 256> forms = [] {
    std::array<std::string, 256> table;
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = GlyphUtf8(static_cast<unsigned char>(b));
    table[0].assign(1, '\0');
    // The loop left a space here, and AppendUtf8 adds to the end, so it is emptied first.
    table[255].clear();
    AppendUtf8(table[255], U'\u00A0');
    return table;
  }();
  return forms[byte];
}

}  // namespace platform
