// The UTF-8 rule for texts from a disk. Characters are looked up in the glyph
// table the screen uses, so a decoded text shows as the UTF-8 text did. Most
// texts of the time have no byte above 127 at all, so that is looked at
// first, eight bytes at a time.
#include "platform/text/text_decoding.hpp"

#include <cstdint>
#include <cstring>

#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

namespace {

constexpr char kReplacement = '?';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool HasHighByte(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  std::uint64_t any = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    any |= word;
  }
  for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & kHighBits) != 0;
}

// The code-page-437 byte of a character, "?" when it has none.
char ByteOf(char32_t ch) {
  const int byte = Cp437ByteOf(ch);
  return byte < 0 ? kReplacement : static_cast<char>(byte);
}

// The kind of piece, decoding it into out unless out is null.
Utf8Kind Decode(std::string_view piece, bool cutOff, bool textStart, char* out, std::size_t& length) {
  if (!HasHighByte(piece)) return Utf8Kind::Plain;
  const std::size_t mark = textStart ? piece.size() - WithoutByteOrderMark(piece).size() : 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < piece.size();) {
    if (static_cast<unsigned char>(piece[i]) < 0x80) {
      if (out != nullptr) out[n] = piece[i];
      ++n, ++i;
      continue;
    }
    const Utf8Char c = DecodeUtf8(piece.substr(i));
    if (c.status == Utf8Status::Incomplete && cutOff) break;
    if (c.status != Utf8Status::Ok) return Utf8Kind::NotUtf8;
    if (i >= mark) {
      if (out != nullptr) out[n] = ByteOf(c.ch);
      ++n;
    }
    i += c.length;
  }
  length = n;
  return Utf8Kind::Utf8;
}

}  // namespace

Utf8Kind DecodeUtf8Piece(std::string_view piece, bool cutOff, bool textStart, char* out,
                         std::size_t& length) {
  return Decode(piece, cutOff, textStart, out, length);
}

Utf8Kind Utf8KindOf(std::string_view text, bool cutOff) {
  std::size_t length = 0;
  return Decode(text, cutOff, false, nullptr, length);
}

std::string TextAsCp437(std::string_view text, bool cutOff) {
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  if (Decode(text, cutOff, true, out.data(), length) != Utf8Kind::Utf8) return std::string(text);
  out.resize(length);
  return out;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace platform
