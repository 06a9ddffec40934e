// The font's tables, written big-endian as TrueType keeps them: the glyphs
// (glyf, loca) as rectangles merged from the dot rows, the metrics (head,
// hhea, hmtx, OS/2, maxp), the character map (cmap, format 4, one segment
// a character), the names and post. Nothing is hinted: the outlines stand
// on whole pixels at 16 px already.
#include "site/web_font.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/text/glyph_table.hpp"

namespace site {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kDot = 64;                 // font units a dot
constexpr int kCellDots = 9;             // a cell's width in dots
constexpr int kAscentDots = 12;          // dot rows above the baseline
constexpr int kUnitsPerEm = 16 * kDot;   // the cell's height
constexpr int kAdvance = kCellDots * kDot;

void Put16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, static_cast<int>(value >> 16));
  Put16(out, static_cast<int>(value & 0xFFFF));
}

struct Rect {
  int left, right, top, bottom;  // dots: columns [left, right), rows [top, bottom)
};

// The glyph's dots as a 9-column mask a row, the VGA's 9th column included.
std::array<std::uint16_t, platform::kGlyphHeight> CellRows(const platform::GlyphBitmap& glyphs, int byte) {
  std::array<std::uint16_t, platform::kGlyphHeight> rows{};
  for (int row = 0; row < platform::kGlyphHeight; ++row) {
    const std::uint8_t dots = glyphs.Row(static_cast<unsigned char>(byte), row);
    const bool ninth = byte >= 0xC0 && byte <= 0xDF && (dots & 1) != 0;
    rows[static_cast<std::size_t>(row)] = static_cast<std::uint16_t>(dots << 1 | (ninth ? 1 : 0));
  }
  return rows;
}

// The dots as rectangles: runs of a row, each grown down over the rows below
// that hold the same run.
std::vector<Rect> Rectangles(std::array<std::uint16_t, platform::kGlyphHeight> rows) {
  std::vector<Rect> rects;
  for (int row = 0; row < platform::kGlyphHeight; ++row) {
    for (int column = 0; column < kCellDots;) {
      const auto bit = [&](int r, int c) { return (rows[static_cast<std::size_t>(r)] >> (kCellDots - 1 - c)) & 1; };
      if (!bit(row, column)) {
        ++column;
        continue;
      }
      int end = column;
      while (end < kCellDots && bit(row, end)) ++end;
      const std::uint16_t run = static_cast<std::uint16_t>(((1u << (end - column)) - 1) << (kCellDots - end));
      const auto edgesOf = [&](int r) {
        const int before = column > 0 ? bit(r, column - 1) : 0;
        const int after = end < kCellDots ? bit(r, end) : 0;
        return before == 0 && after == 0 && (rows[static_cast<std::size_t>(r)] & run) == run;
      };
      int bottom = row + 1;
      while (bottom < platform::kGlyphHeight && edgesOf(bottom)) ++bottom;
      for (int r = row; r < bottom; ++r) rows[static_cast<std::size_t>(r)] &= static_cast<std::uint16_t>(~run);
      rects.push_back({column, end, row, bottom});
      column = end;
    }
  }
  return rects;
}

// One simple glyph of rectangles, each a clockwise contour; empty for none.
Bytes GlyphData(const std::vector<Rect>& rects, int& points, int& left) {
  Bytes out;
  points = 0;
  left = 0;
  if (rects.empty()) return out;
  int xMin = kAdvance, xMax = 0, yMin = kUnitsPerEm, yMax = -kUnitsPerEm;
  std::vector<std::pair<int, int>> corners;
  for (const Rect& r : rects) {
    const int x0 = r.left * kDot, x1 = r.right * kDot;
    const int y0 = (kAscentDots - r.bottom) * kDot, y1 = (kAscentDots - r.top) * kDot;
    corners.insert(corners.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
    xMin = std::min(xMin, x0), xMax = std::max(xMax, x1), yMin = std::min(yMin, y0), yMax = std::max(yMax, y1);
  }
  Put16(out, static_cast<int>(rects.size()));
  for (int v : {xMin, yMin, xMax, yMax}) Put16(out, v);
  for (std::size_t i = 0; i < rects.size(); ++i) Put16(out, static_cast<int>(i * 4 + 3));
  Put16(out, 0);  // no instructions
  out.insert(out.end(), corners.size(), 0x01);  // on the curve; coordinates as 16-bit deltas
  int last = 0;
  for (const auto& c : corners) Put16(out, c.first - last), last = c.first;
  last = 0;
  for (const auto& c : corners) Put16(out, c.second - last), last = c.second;
  while (out.size() % 4 != 0) out.push_back(0);
  points = static_cast<int>(corners.size());
  left = xMin;
  return out;
}

struct Glyphs {
  Bytes glyf, loca;
  std::vector<int> left{0};  // each glyph's left side bearing: its xMin, as hmtx must say
  int maxPoints = 0, maxContours = 0;
};

// Glyph 0 is .notdef (empty); glyph 1 + byte is the cell byte's.
Glyphs AllGlyphs(const platform::GlyphBitmap& bitmap) {
  Glyphs out;
  Put32(out.loca, 0);
  Put32(out.loca, 0);
  for (int byte = 0; byte < platform::kGlyphCount; ++byte) {
    const std::vector<Rect> rects = Rectangles(CellRows(bitmap, byte));
    int points = 0, left = 0;
    const Bytes data = GlyphData(rects, points, left);
    out.left.push_back(left);
    out.glyf.insert(out.glyf.end(), data.begin(), data.end());
    Put32(out.loca, static_cast<std::uint32_t>(out.glyf.size()));
    out.maxPoints = std::max(out.maxPoints, points);
    out.maxContours = std::max(out.maxContours, static_cast<int>(rects.size()));
  }
  return out;
}

// Each character to its glyph: the first byte that shows it; U+00A0 as the blank.
std::map<int, int> CharacterMap() {
  std::map<int, int> map;
  for (int byte = 0; byte < platform::kGlyphCount; ++byte) {
    map.emplace(static_cast<int>(platform::GlyphOf(static_cast<unsigned char>(byte))), 1 + byte);
  }
  map.emplace(0xA0, 1 + ' ');
  return map;
}

Bytes Cmap() {
  const std::map<int, int> map = CharacterMap();
  const int segments = static_cast<int>(map.size()) + 1;
  Bytes sub;
  Put16(sub, 4);
  Put16(sub, 16 + segments * 8);
  Put16(sub, 0);
  int power = 1, log = 0;
  while (power * 2 <= segments) power *= 2, ++log;
  Put16(sub, segments * 2);
  Put16(sub, power * 2);
  Put16(sub, log);
  Put16(sub, segments * 2 - power * 2);
  for (const auto& entry : map) Put16(sub, entry.first);
  Put16(sub, 0xFFFF);
  Put16(sub, 0);  // reserved
  for (const auto& entry : map) Put16(sub, entry.first);
  Put16(sub, 0xFFFF);
  for (const auto& entry : map) Put16(sub, (entry.second - entry.first) & 0xFFFF);
  Put16(sub, 1);
  for (int i = 0; i < segments; ++i) Put16(sub, 0);
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 3);  // Windows, Unicode BMP
  Put16(out, 1);
  Put32(out, 12);
  out.insert(out.end(), sub.begin(), sub.end());
  return out;
}

Bytes Head() {
  Bytes out;
  Put32(out, 0x00010000);
  Put32(out, 0x00010000);
  Put32(out, 0);  // checkSumAdjustment, set at the end
  Put32(out, 0x5F0F3CF5);
  Put16(out, 0x000B);
  Put16(out, kUnitsPerEm);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // created, modified
  for (int v : {0, -(16 - kAscentDots) * kDot, kAdvance, kAscentDots * kDot}) Put16(out, v);
  Put16(out, 0);
  Put16(out, 8);
  Put16(out, 2);
  Put16(out, 1);  // long offsets in loca
  Put16(out, 0);
  return out;
}

Bytes Hhea(int glyphCount) {
  Bytes out;
  Put32(out, 0x00010000);
  Put16(out, kAscentDots * kDot);
  Put16(out, -(16 - kAscentDots) * kDot);
  Put16(out, 0);
  Put16(out, kAdvance);
  for (int v : {0, 0, kAdvance, 1, 0, 0, 0, 0, 0, 0, 0}) Put16(out, v);
  Put16(out, glyphCount);
  return out;
}

Bytes Hmtx(const std::vector<int>& left) {
  Bytes out;
  for (int bearing : left) Put16(out, kAdvance), Put16(out, bearing);
  return out;
}

Bytes Maxp(int glyphCount, int maxPoints, int maxContours) {
  Bytes out;
  Put32(out, 0x00010000);
  // maxStackElements and maxSizeOfInstructions as the control program needs them.
  for (int v : {glyphCount, maxPoints, maxContours, 0, 0, 2, 0, 0, 0, 0, 1, 1, 0, 0}) Put16(out, v);
  return out;
}

Bytes Os2() {
  Bytes out;
  for (int v : {4, kAdvance, 400, 5, 0}) Put16(out, v);
  for (int i = 0; i < 10; ++i) Put16(out, 0);  // sub- and superscripts, strikeout
  Put16(out, 0);
  out.insert(out.end(), {2, 0, 9, 0, 0, 0, 0, 0, 0, 0});  // panose: monospaced
  for (std::uint32_t v : {0x00000003u, 0u, 0u, 0u}) Put32(out, v);
  out.insert(out.end(), {'Q', 'E', 'L', ' '});
  Put16(out, 0x00C0);  // regular, typographic metrics
  Put16(out, 0x20);
  Put16(out, 0xFFFF);
  Put16(out, kAscentDots * kDot);
  Put16(out, -(16 - kAscentDots) * kDot);
  Put16(out, 0);
  Put16(out, kAscentDots * kDot);
  Put16(out, (16 - kAscentDots) * kDot);
  Put32(out, 1);  // Latin 1
  Put32(out, 0x80000000u);  // the US code page 437
  for (int v : {7 * kDot, 10 * kDot, 0, 32, 1}) Put16(out, v);
  return out;
}

// A control program of one harmless instruction (SVTCA[y]): a font with
// instructions is drawn by FreeType's own TrueType hinter, which leaves
// these outlines (already on whole pixels) as they are, instead of the
// auto-hinter, which moves the edges of thin rows.
Bytes Prep() { return {0x00}; }

Bytes Names() {
  const std::array<std::pair<int, std::string_view>, 5> names = {
      {{1, kWebFontFamily}, {2, "Regular"}, {3, "QEL VGA Regular"}, {4, "QEL VGA"}, {6, "QELVGA-Regular"}}};
  Bytes out, strings;
  Put16(out, 0);
  Put16(out, static_cast<int>(names.size()));
  Put16(out, 6 + static_cast<int>(names.size()) * 12);
  for (const auto& [id, text] : names) {
    for (int v : {3, 1, 0x409, id, static_cast<int>(text.size() * 2), static_cast<int>(strings.size())}) Put16(out, v);
    for (char c : text) Put16(strings, static_cast<unsigned char>(c));
  }
  out.insert(out.end(), strings.begin(), strings.end());
  return out;
}

Bytes Post() {
  Bytes out;
  Put32(out, 0x00030000);
  Put32(out, 0);
  Put16(out, -2 * kDot);
  Put16(out, kDot);
  Put32(out, 1);  // fixed pitch
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  return out;
}

std::uint32_t CheckSum(const Bytes& data) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t j = 0; j < 4; ++j) word = word << 8 | (i + j < data.size() ? data[i + j] : 0);
    sum += word;
  }
  return sum;
}

}  // namespace

std::vector<std::uint8_t> WebFont(const platform::GlyphBitmap& glyphs) {
  const Glyphs all = AllGlyphs(glyphs);
  const int glyphCount = 1 + platform::kGlyphCount;
  // Tables in the order of their tags, as the directory lists them.
  std::vector<std::pair<std::string_view, Bytes>> tables = {
      {"OS/2", Os2()},           {"cmap", Cmap()},        {"glyf", all.glyf},   {"head", Head()},
      {"hhea", Hhea(glyphCount)}, {"hmtx", Hmtx(all.left)}, {"loca", all.loca}, {"maxp", Maxp(glyphCount, all.maxPoints, all.maxContours)},
      {"name", Names()},         {"post", Post()},        {"prep", Prep()},
  };
  Bytes out;
  const int count = static_cast<int>(tables.size());
  int power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  Put32(out, 0x00010000);
  Put16(out, count);
  Put16(out, power * 16);
  Put16(out, log);
  Put16(out, count * 16 - power * 16);
  std::uint32_t offset = 12 + 16 * static_cast<std::uint32_t>(count);
  std::size_t headAt = 0;
  for (const auto& [tag, data] : tables) {
    out.insert(out.end(), tag.begin(), tag.end());
    Put32(out, CheckSum(data));
    Put32(out, offset);
    Put32(out, static_cast<std::uint32_t>(data.size()));
    if (tag == "head") headAt = offset;
    offset += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
  }
  for (const auto& entry : tables) {
    out.insert(out.end(), entry.second.begin(), entry.second.end());
    while (out.size() % 4 != 0) out.push_back(0);
  }
  const std::uint32_t adjustment = 0xB1B0AFBAu - CheckSum(out);
  for (int i = 0; i < 4; ++i) out[headAt + 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(adjustment >> (24 - 8 * i));
  return out;
}

}  // namespace site
