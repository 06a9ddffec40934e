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

bool HasHighByte(std::string_view text) { return FirstHighByte(text) < text.size(); }

// The code-page-437 byte of a character, "?" when it has none.
char ByteOf(char32_t ch) {
  const int byte = Cp437ByteOf(ch);
  return byte < 0 ? kReplacement : static_cast<char>(byte);
}

// The kind of piece, decoding it into out unless out is null (and telling
// the pictures unless pictures is null).
Utf8Kind Decode(std::string_view piece, bool cutOff, bool textStart, char* out, std::size_t& length,
                bool* pictures) {
  if (!HasHighByte(piece)) return Utf8Kind::Plain;
  const std::size_t mark = textStart ? piece.size() - WithoutByteOrderMark(piece).size() : 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < piece.size();) {
    if (static_cast<unsigned char>(piece[i]) < 0x80) {
      if (out != nullptr) out[n] = piece[i];
      if (pictures != nullptr) pictures[n] = false;
      ++n, ++i;
      continue;
    }
    const Utf8Char c = DecodeUtf8(piece.substr(i));
    if (c.status == Utf8Status::Incomplete && cutOff) break;
    if (c.status != Utf8Status::Ok) return Utf8Kind::NotUtf8;
    if (i >= mark) {
      if (out != nullptr) out[n] = ByteOf(c.ch);
      if (pictures != nullptr) pictures[n] = true;
      ++n;
    }
    i += c.length;
  }
  length = n;
  return Utf8Kind::Utf8;
}

}  // namespace

std::size_t FirstHighByte(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if ((word & kHighBits) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

Utf8Kind DecodeUtf8Piece(std::string_view piece, bool cutOff, bool textStart, char* out,
                         std::size_t& length, bool* pictures) {
  return Decode(piece, cutOff, textStart, out, length, pictures);
}

Utf8Kind Utf8KindOf(std::string_view text, bool cutOff) {
  std::size_t length = 0;
  return Decode(text, cutOff, false, nullptr, length, nullptr);
}

std::string TextAsCp437(std::string_view text, bool cutOff) {
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  if (Decode(text, cutOff, true, out.data(), length, nullptr) != Utf8Kind::Utf8) return std::string(text);
  out.resize(length);
  return out;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

void Utf8Judge::Feed(std::string_view piece) {
  if (invalid_ || piece.empty()) return;
  // A character the last piece cut off is finished with the first bytes of this one.
  while (!carry_.empty() && !piece.empty()) {
    carry_.push_back(piece.front());
    piece.remove_prefix(1);
    const Utf8Char c = DecodeUtf8(carry_);
    if (c.status == Utf8Status::Incomplete) continue;
    if (c.status != Utf8Status::Ok) {
      invalid_ = true;
      return;
    }
    multiByte_ = true;
    carry_.clear();
  }
  while (!piece.empty()) {
    const std::size_t high = FirstHighByte(piece);
    piece.remove_prefix(high);
    if (piece.empty()) return;
    const Utf8Char c = DecodeUtf8(piece);
    if (c.status == Utf8Status::Incomplete) {
      carry_.assign(piece);
      return;
    }
    if (c.status != Utf8Status::Ok) {
      invalid_ = true;
      return;
    }
    multiByte_ = true;
    piece.remove_prefix(c.length);
  }
}

Utf8Kind Utf8Judge::Kind(bool atEnd) const {
  if (invalid_ || (atEnd && !carry_.empty())) return Utf8Kind::NotUtf8;
  return multiByte_ ? Utf8Kind::Utf8 : Utf8Kind::Plain;
}

}  // namespace platform
