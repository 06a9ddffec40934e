// The forms, byte by byte.
#include "site/web_text.hpp"

#include <cstdio>

#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace site {

namespace {

// Turns names and bytes into text for a URL, a file name, a script or base64, byte by byte and
// without regard to the locale. The functions share no state and each returns a new string, so
// their order is free. A name that may not be UTF-8 has to pass NameAsUtf8 before JsonString,
// which copies bytes from 0x80 up unchecked.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendHex(std::string& out, const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  out += text;
}

}  // namespace

std::string NameAsUtf8(std::string_view name) {
  // One bad byte decides for the whole name: its valid sequences are then read byte by byte too.
  if (platform::IsUtf8(name)) return std::string(name);
  std::string out;
  for (char c : name) out += platform::GlyphUtf8(static_cast<unsigned char>(c));
  return out;
}

std::string UrlPath(std::string_view path) {
  std::string out;
  for (char c : path) {
    // Where char is signed, 0xE9 without this cast would reach the format as 0xFFFFFFE9 and not
    // give %E9.
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte) || c == '/') {
      out += c;
    } else {
      AppendHex(out, "%%%02X", byte);
    }
  }
  return out;
}

std::string PageFileName(int number, std::string_view articleName) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02d-", number);
  std::string out = prefix;
  for (char c : articleName) {
    const auto byte = static_cast<unsigned char>(c);
    const bool safe = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                      c == '.' || c == '-';
    // One "_" for each byte, so "é" in UTF-8 gives two. Different names can become equal here; the
    // number in front keeps their pages apart.
    out += safe ? c : '_';
  }
  return out + ".html";
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // U+2028 and U+2029 (E2 80 A8/A9) end a line in older JavaScript.
    const bool lineSeparator = byte == 0xE2 && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
                               (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xA8;
    if (lineSeparator) {
      AppendHex(out, "\\u%04X", 0x2028u + (static_cast<unsigned char>(utf8[i + 2]) & 1u));
      i += 2;
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == 0x7F || byte == '<' || byte == '>' || byte == '&') {
      AppendHex(out, "\\u%04X", byte);
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out + "\"";
}

std::string Base64(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four digits for every group of three begun: 4 bytes give 6 / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // 24 bits, cut into four digits of 6: "Man" is 4D 61 6E and gives "TWFu". The top digit needs
    // no mask, as n stays below 2^24.
    const std::uint32_t n = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    out += kDigits[n >> 18];
    out += kDigits[(n >> 12) & 63];
    out += kDigits[(n >> 6) & 63];
    out += kDigits[n & 63];
  }
  // One or two bytes are left: "M" gives "TQ==", "Ma" gives "TWE=".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const std::uint32_t n = std::uint32_t{bytes[i]} << 16 | (two ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    out += kDigits[n >> 18];
    out += kDigits[(n >> 12) & 63];
    out += two ? kDigits[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace site
