// Code page 437 to UTF-8 and back, through the glyph table.
#include "platform/code_page.hpp"

#include "platform/glyph_table.hpp"

namespace platform {

namespace {

// Decodes one UTF-8 character at text[i]; advances i. -1 for an invalid sequence
// (i then moves past its first byte only).
long DecodeOne(std::string_view text, size_t& i) {
  // Read as unsigned, since a signed char would make bytes from 0x80 up negative and upset the
  // range tests.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  long ch = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
    // C0 and C1 are refused as leads because they could only spell ASCII in two bytes.
    extra = 1, ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
    extra = 3, ch = lead & 0x07;
  } else {
    ++i;
    return -1;
  }
  // Tested before the loop, so no continuation byte is read past the end of text.
  if (i + static_cast<size_t>(extra) >= text.size()) {  // cut off
    ++i;
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    ch = (ch << 6) | (next & 0x3F);
  }
  static constexpr long kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (E0 80 80 gives 0, below 0x800), surrogates and values beyond Unicode.
  if (ch < kSmallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += static_cast<size_t>(extra) + 1;
  return ch;
}

}  // namespace

// Each invalid byte gets its own replacement: a text ending in the cut-off E2 82 yields two. The
// result is never longer than utf8, so the reserve suffices.
std::string Utf8ToCp437(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const long ch = DecodeOne(utf8, i);
    const int b = ch < 0 ? -1 : ch < 0x80 ? static_cast<int>(ch) : ByteOfGlyph(static_cast<char32_t>(ch));
    out.push_back(b < 0 ? replacement : static_cast<char>(b));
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
      // Byte 255 becomes the no-break space without consulting the table.
      AppendUtf8(out, b == 255 ? U'\u00A0' : GlyphOf(b));
    }
  }
  return out;
}

}  // namespace platform
