// The UTF-8 decoder and encoder.
#include "platform/text/utf8.hpp"

namespace platform {

// Converts between bytes and code points by bit arithmetic. DecodeUtf8 takes the length and the
// top bits from the lead byte, folds in six bits per continuation byte and judges the value once
// it is whole. IsUtf8 steps through a text by the lengths it returns; AppendUtf8 goes the other
// way, choosing the form by the value's range.
Utf8Char DecodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Utf8Status::Ok, lead, 1};
  std::size_t length = 0;
  char32_t ch = 0;
  // C0 and C1 could only begin overlong forms, so two-byte characters need no overlong test below.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, ch = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, ch = lead & 0x07;
  } else {
    return {Utf8Status::Invalid, 0, 1};  // a stray continuation byte or an impossible lead
  }
  for (std::size_t i = 1; i < length; ++i) {
    // A wrong byte met earlier wins over a cut-off: E2 41 is Invalid with length 1, E2 82 is
    // Incomplete with length 2.
    if (i >= bytes.size()) return {Utf8Status::Incomplete, 0, i};
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {Utf8Status::Invalid, 0, i};
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    ch = (ch << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && ch < 0x800) || (length == 4 && ch < 0x10000);
  // Lead F4 still lets F4 90 80 80 get this far, which is 0x110000.
  const bool impossible = ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF);
  if (overlong || impossible) return {Utf8Status::Invalid, 0, length};
  return {Utf8Status::Ok, ch, length};
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.status != Utf8Status::Ok) return false;
    text.remove_prefix(c.length);
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

}  // namespace platform
