// The forms of a stored line. Decoding looks each character up in a table
// of the code-page-437 glyphs sorted by character, made once from the glyph
// table the screen uses, so a decoded line shows as the UTF-8 text did.
#include "viewer/line_coding.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/glyph_table.hpp"
#include "platform/utf8.hpp"

namespace viewer {

namespace {

constexpr std::size_t kTabSize = 8;
constexpr char kReplacement = '?';
constexpr char32_t kByteOrderMark = U'\uFEFF';

using GlyphEntry = std::pair<char32_t, char>;

// Every character with a code-page-437 byte (bytes 1 .. 254, and a no-break
// space for 255), sorted by character.
const std::array<GlyphEntry, 255>& SortedGlyphs() {
  static const std::array<GlyphEntry, 255> table = [] {
    std::array<GlyphEntry, 255> entries{};
    for (int b = 1; b < 255; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      entries[static_cast<std::size_t>(b - 1)] = {platform::GlyphOf(byte), static_cast<char>(byte)};
    }
    entries[254] = {U'\u00A0', static_cast<char>(255)};
    std::sort(entries.begin(), entries.end());
    return entries;
  }();
  return table;
}

// Direct lookups for the two ranges nearly every character of a DOS text
// falls in: Latin and Greek (U+0080 .. U+03FF) and the box lines, blocks and
// shapes (U+2500 .. U+25FF); 0 where code page 437 has no byte.
struct FastRanges {
  std::array<char, 0x400> low{};
  std::array<char, 0x100> boxes{};
};

const FastRanges& Fast() {
  static const FastRanges ranges = [] {
    FastRanges r;
    for (const GlyphEntry& entry : SortedGlyphs()) {
      if (entry.first < 0x400) r.low[entry.first] = entry.second;
      if (entry.first >= 0x2500 && entry.first < 0x2600) r.boxes[entry.first - 0x2500] = entry.second;
    }
    return r;
  }();
  return ranges;
}

char ByteOf(char32_t ch) {
  if (ch < 0x80) return static_cast<char>(ch);
  if (ch < 0x400) return Fast().low[ch] != 0 ? Fast().low[ch] : kReplacement;
  if (ch >= 0x2500 && ch < 0x2600) return Fast().boxes[ch - 0x2500] != 0 ? Fast().boxes[ch - 0x2500] : kReplacement;
  const auto& table = SortedGlyphs();
  const auto hit = std::lower_bound(table.begin(), table.end(), GlyphEntry{ch, 0},
                                    [](const GlyphEntry& a, const GlyphEntry& b) { return a.first < b.first; });
  return hit != table.end() && hit->first == ch ? hit->second : kReplacement;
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
