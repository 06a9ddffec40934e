// The escapes, one character at a time.
#include "platform/text/html_text.hpp"

#include "platform/text/glyph_table.hpp"

namespace platform {

namespace {

// Makes text fit for HTML by replacing five ASCII characters with entities; bytes of multi-byte
// UTF-8 characters are all above 127, so they pass through unchanged.
void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out += c; break;
  }
}

}  // namespace

std::string HtmlEscaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) AppendEscaped(out, c);
  return out;
}

std::string Cp437AsHtml(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    // Only printable ASCII can need an entity; every other byte becomes its glyph, so a line feed
    // (10) shows as ◙ and breaks no line.
    if (byte >= 0x20 && byte < 0x7F) {
      AppendEscaped(out, c);
    } else {
      AppendUtf8(out, GlyphOf(byte));
    }
  }
  return out;
}

}  // namespace platform
