// The reverse of the glyph table: direct lookups for the two ranges nearly
// every character of a DOS text falls in, Latin and Greek (below U+0400) and
// the box lines, blocks and shapes (U+2500 .. U+25FF), and a search of the
// table sorted by character for the rest. Made once from kGlyphs.
#include "platform/text/glyph_table.hpp"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

using GlyphEntry = std::pair<char32_t, unsigned char>;
constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kBoxesFirst = 0x2500, kBoxesEnd = 0x2600, kLowEnd = 0x400;

struct ReverseTable {
  std::array<GlyphEntry, 255> sorted{};        // bytes 1 .. 254 and the no-break space for 255
  std::array<unsigned char, kLowEnd> low{};     // 0: no byte
  std::array<unsigned char, kBoxesEnd - kBoxesFirst> boxes{};
};

const ReverseTable& Reverse() {
  static const ReverseTable table = [] {
    ReverseTable t;
    for (int b = 1; b < 255; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      t.sorted[static_cast<std::size_t>(b - 1)] = {kGlyphs[byte], byte};
    }
    t.sorted[254] = {kNoBreakSpace, 255};
    std::sort(t.sorted.begin(), t.sorted.end());
    for (const GlyphEntry& entry : t.sorted) {
      if (entry.first < kLowEnd) t.low[entry.first] = entry.second;
      if (entry.first >= kBoxesFirst && entry.first < kBoxesEnd) t.boxes[entry.first - kBoxesFirst] = entry.second;
    }
    t.low[U' '] = 32;  // the blank cells 0 and 255 are not what a space is typed as
    return t;
  }();
  return table;
}

}  // namespace

int ByteOfGlyph(char32_t ch) {
  const ReverseTable& t = Reverse();
  if (ch < kLowEnd) return t.low[ch] != 0 ? t.low[ch] : -1;
  if (ch >= kBoxesFirst && ch < kBoxesEnd) return t.boxes[ch - kBoxesFirst] != 0 ? t.boxes[ch - kBoxesFirst] : -1;
  const auto hit = std::lower_bound(t.sorted.begin(), t.sorted.end(), GlyphEntry{ch, 0},
                                    [](const GlyphEntry& a, const GlyphEntry& b) { return a.first < b.first; });
  return hit != t.sorted.end() && hit->first == ch ? hit->second : -1;
}

}  // namespace platform
