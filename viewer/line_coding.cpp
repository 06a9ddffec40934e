// The forms of a stored line. Decoding looks each character up in a table
// of the code-page-437 glyphs sorted by character, made once from the glyph
// table the screen uses, so a decoded line shows as the UTF-8 text did.
#include "viewer/line_coding.hpp"

#include <algorithm>
#include <array>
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
    for (int b = 1; b < 255; ++b) entries[static_cast<std::size_t>(b - 1)] = {platform::GlyphOf(static_cast<unsigned char>(b)), static_cast<char>(b)};
    entries[254] = {U'\u00A0', static_cast<char>(255)};
    std::sort(entries.begin(), entries.end());
    return entries;
  }();
  return table;
}

char ByteOf(char32_t ch) {
  if (ch < 0x80) return static_cast<char>(ch);
  const auto& table = SortedGlyphs();
  const auto hit = std::lower_bound(table.begin(), table.end(), GlyphEntry{ch, 0},
                                    [](const GlyphEntry& a, const GlyphEntry& b) { return a.first < b.first; });
  return hit != table.end() && hit->first == ch ? hit->second : kReplacement;
}

bool HasHighByte(std::string_view raw) {
  return std::any_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

Utf8Kind ClassifyUtf8(std::string_view raw, bool truncated) {
  if (!HasHighByte(raw)) return Utf8Kind::Plain;
  while (!raw.empty()) {
    const platform::Utf8Char c = platform::DecodeUtf8(raw);
    if (c.status == platform::Utf8Status::Incomplete && truncated) break;
    if (c.status != platform::Utf8Status::Ok) return Utf8Kind::NotUtf8;
    raw.remove_prefix(c.length);
  }
  return Utf8Kind::Utf8;
}

bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line) {
  auto nonBlank = [](char c) { return c != ' ' && c != '\t'; };
  if (std::memchr(chars.data(), '\t', chars.size()) == nullptr) {
    const std::size_t kept = std::min<std::size_t>(chars.size(), kLineCapacity);
    line.Length = static_cast<std::uint8_t>(kept);
    std::memcpy(line.Chars, chars.data(), kept);
    return truncated || std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(kept), chars.end(), nonBlank);
  }
  std::size_t column = 0;
  std::size_t i = 0;
  for (; i < chars.size() && column < kLineCapacity; ++i) {
    if (chars[i] == '\t') {
      const std::size_t next = std::min(column + kTabSize - column % kTabSize, std::size_t{kLineCapacity});
      std::memset(line.Chars + column, ' ', next - column);
      column = next;
    } else {
      line.Chars[column++] = chars[i];
    }
  }
  line.Length = static_cast<std::uint8_t>(column);
  return truncated || std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(i), chars.end(), nonBlank);
}

std::size_t DecodeUtf8Line(std::string_view raw, bool dropByteOrderMark, char* out) {
  std::size_t n = 0;
  bool first = true;
  while (!raw.empty()) {
    const platform::Utf8Char c = platform::DecodeUtf8(raw);
    if (c.status != platform::Utf8Status::Ok) break;  // only a cut-off character at the end
    if (!(first && dropByteOrderMark && c.ch == kByteOrderMark)) out[n++] = ByteOf(c.ch);
    first = false;
    raw.remove_prefix(c.length);
  }
  return n;
}

}  // namespace viewer
