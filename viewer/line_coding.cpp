// The forms of a stored line. Decoding looks each character up in the glyph
// table the screen uses, so a decoded line shows as the UTF-8 text did.
#include "viewer/line_coding.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace viewer {

namespace {

constexpr std::size_t kTabSize = 8;
constexpr char kReplacement = '?';
constexpr char32_t kByteOrderMark = U'\uFEFF';

// The code-page-437 byte of a character above ASCII, "?" when it has none.
char ByteOf(char32_t ch) {
  const int byte = platform::ByteOfGlyph(ch);
  return byte < 0 ? kReplacement : static_cast<char>(byte);
}

// Eight bytes at a time: most lines of most texts have none.
bool HasHighByte(std::string_view raw) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  std::uint64_t any = 0;
  for (; i + 8 <= raw.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, raw.data() + i, 8);
    any |= word;
  }
  for (; i < raw.size(); ++i) any |= static_cast<unsigned char>(raw[i]);
  return (any & kHighBits) != 0;
}

}  // namespace

bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line) {
  auto nonBlank = [](char c) { return c != ' ' && c != '\t'; };
  if (std::memchr(chars.data(), '\t', chars.size()) == nullptr) {
    const std::size_t kept = std::min<std::size_t>(chars.size(), kLineCapacity);
    line.length = static_cast<std::uint8_t>(kept);
    std::memcpy(line.chars, chars.data(), kept);
    return truncated || std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(kept), chars.end(), nonBlank);
  }
  std::size_t column = 0;
  std::size_t i = 0;
  for (; i < chars.size() && column < kLineCapacity; ++i) {
    if (chars[i] == '\t') {
      const std::size_t next = std::min(column + kTabSize - column % kTabSize, std::size_t{kLineCapacity});
      std::memset(line.chars + column, ' ', next - column);
      column = next;
    } else {
      line.chars[column++] = chars[i];
    }
  }
  line.length = static_cast<std::uint8_t>(column);
  return truncated || std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(i), chars.end(), nonBlank);
}

Utf8Kind DecodeUtf8Line(std::string_view raw, bool truncated, bool dropByteOrderMark, char* out,
                        std::size_t& length) {
  if (!HasHighByte(raw)) return Utf8Kind::Plain;
  std::size_t n = 0;
  for (std::size_t i = 0; i < raw.size();) {
    if (static_cast<unsigned char>(raw[i]) < 0x80) {
      out[n++] = raw[i++];
      continue;
    }
    const platform::Utf8Char c = platform::DecodeUtf8(raw.substr(i));
    if (c.status == platform::Utf8Status::Incomplete && truncated) break;
    if (c.status != platform::Utf8Status::Ok) return Utf8Kind::NotUtf8;
    if (!(i == 0 && dropByteOrderMark && c.ch == kByteOrderMark)) out[n++] = ByteOf(c.ch);
    i += c.length;
  }
  length = n;
  return Utf8Kind::Utf8;
}

}  // namespace viewer
