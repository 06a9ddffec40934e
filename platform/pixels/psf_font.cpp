// PSF reading: the header checked against the bytes before anything is
// copied, the Unicode table walked entry by entry, never past the end.
#include "platform/pixels/psf_font.hpp"

#include <string>
#include <string_view>

#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

namespace {

constexpr std::uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x06;  // HASTAB or HASSEQ
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::size_t kPsf2HeaderSize = 32;
constexpr std::uint32_t kMaxGlyphs = 65536;

// Where a font's glyphs and its table lie in the file.
struct Layout {
  std::size_t glyphOffset;
  std::size_t glyphCount;
  std::size_t glyphBytes;  // bytes per glyph (16 for 8 x 16)
  bool hasTable;
  bool psf2;
};

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
  if (bytes.size() < magic.size()) return false;
  for (std::size_t i = 0; i < magic.size(); ++i) {
    if (bytes[i] != magic[i]) return false;
  }
  return true;
}

PsfProblem ReadLayout(std::span<const std::uint8_t> bytes, Layout& layout) {
  if (StartsWith(bytes, kPsf1Magic)) {
    if (bytes.size() < 4) return PsfProblem::Truncated;
    if (bytes[3] != kGlyphHeight) return PsfProblem::WrongSize;
    layout = {4, (bytes[2] & kPsf1Mode512) ? 512u : 256u, kGlyphHeight, (bytes[2] & kPsf1ModeHasTable) != 0, false};
  } else if (StartsWith(bytes, kPsf2Magic)) {
    if (bytes.size() < kPsf2HeaderSize) return PsfProblem::Truncated;
    const std::uint32_t headerSize = Le32(bytes, 8);
    const std::uint32_t count = Le32(bytes, 16);
    const std::uint32_t charSize = Le32(bytes, 20);
    if (Le32(bytes, 24) != kGlyphHeight || Le32(bytes, 28) != kGlyphWidth || charSize != kGlyphHeight ||
        count < kGlyphCount || count > kMaxGlyphs) {
      return PsfProblem::WrongSize;
    }
    if (headerSize < kPsf2HeaderSize) return PsfProblem::NotPsf;
    layout = {headerSize, count, charSize, (Le32(bytes, 12) & kPsf2HasTable) != 0, true};
  } else {
    return PsfProblem::NotPsf;
  }
  const std::uint64_t end = std::uint64_t{layout.glyphOffset} + std::uint64_t{layout.glyphCount} * layout.glyphBytes;
  return end <= bytes.size() ? PsfProblem::None : PsfProblem::Truncated;
}

// The tables of the files give the first glyph of each character (sequences left out).
bool ReadPsf1Table(std::span<const std::uint8_t> table, std::size_t glyphs, GlyphTable& map) {
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
    bool inSequence = false;
    for (;;) {
      if (at + 2 > table.size()) return false;
      const char32_t value = table[at] | char32_t{table[at + 1]} << 8;
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) inSequence = true;
      if (!inSequence) map.try_emplace(value, glyph);
    }
  }
  return true;
}

bool ReadPsf2Table(std::span<const std::uint8_t> table, std::size_t glyphs, GlyphTable& map) {
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
    bool inSequence = false;
    for (;;) {
      if (at >= table.size()) return false;
      if (table[at] == 0xFF) {
        ++at;
        break;
      }
      if (table[at] == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      const std::string_view rest(reinterpret_cast<const char*>(table.data() + at), table.size() - at);
      const Utf8Char decoded = DecodeUtf8(rest);
      // A cut-off character at the end of the table is a cut-off table.
      if (decoded.status == Utf8Status::Incomplete) return false;
      at += decoded.length;
      if (!inSequence && decoded.status == Utf8Status::Ok) map.try_emplace(decoded.ch, glyph);
    }
  }
  return true;
}

// The character a table names a cell byte's glyph by. The blank bytes 0 and
// 255 have no picture of their own: they go by U+0000 and the no-break space,
// which console fonts name rarely and as blanks, so the PC's blanks stay; a
// font written from a bitmap names them so, and reads back whole.
char32_t TableCharacter(unsigned char byte) {
  if (byte == 0) return U'\0';
  if (byte == 255) return U'\u00A0';
  return GlyphOf(byte);
}

void CopyGlyph(std::span<const std::uint8_t> bytes, const Layout& layout, std::size_t from, unsigned char to,
               GlyphBitmap& glyphs) {
  const std::size_t start = layout.glyphOffset + from * layout.glyphBytes;
  for (int row = 0; row < kGlyphHeight; ++row) glyphs.Row(to, row) = bytes[start + static_cast<std::size_t>(row)];
}

// Each cell byte takes the glyph the table gives its character, where it gives one.
void CopyByTable(std::span<const std::uint8_t> bytes, const Layout& layout, const GlyphTable& table,
                 GlyphBitmap& glyphs, DrawnGlyphs& drawn) {
  for (int b = 0; b < kGlyphCount; ++b) {
    const auto found = table.find(TableCharacter(static_cast<unsigned char>(b)));
    if (found == table.end() || found->second >= layout.glyphCount) continue;
    CopyGlyph(bytes, layout, found->second, static_cast<unsigned char>(b), glyphs);
    drawn.set(static_cast<std::size_t>(b));
  }
}

}  // namespace

PsfProblem ReadPsf(std::span<const std::uint8_t> bytes, GlyphBitmap& glyphs, const GlyphTable* table,
                   DrawnGlyphs* drawn) {
  Layout layout{};
  if (const PsfProblem problem = ReadLayout(bytes, layout); problem != PsfProblem::None) return problem;
  GlyphBitmap read;
  DrawnGlyphs have;
  GlyphTable own;
  if (layout.hasTable) {
    const auto tableBytes = bytes.subspan(layout.glyphOffset + layout.glyphCount * layout.glyphBytes);
    const bool whole = layout.psf2 ? ReadPsf2Table(tableBytes, layout.glyphCount, own)
                                   : ReadPsf1Table(tableBytes, layout.glyphCount, own);
    if (!whole) return PsfProblem::Truncated;
    table = &own;
  }
  if (table != nullptr) {
    CopyByTable(bytes, layout, *table, read, have);
  } else {
    for (int b = 0; b < kGlyphCount; ++b) CopyGlyph(bytes, layout, static_cast<std::size_t>(b), static_cast<unsigned char>(b), read);
    have.set();
  }
  glyphs = read;
  if (drawn != nullptr) *drawn = have;
  return PsfProblem::None;
}

std::vector<std::uint8_t> WritePsf(const GlyphBitmap& glyphs) {
  std::vector<std::uint8_t> out;
  auto put32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  out.assign(std::begin(kPsf2Magic), std::end(kPsf2Magic));
  for (std::uint32_t v : {0u, std::uint32_t{kPsf2HeaderSize}, kPsf2HasTable, std::uint32_t{kGlyphCount},
                          std::uint32_t{kGlyphHeight}, std::uint32_t{kGlyphHeight}, std::uint32_t{kGlyphWidth}}) {
    put32(v);
  }
  out.insert(out.end(), glyphs.rows.begin(), glyphs.rows.end());
  for (int b = 0; b < kGlyphCount; ++b) {
    std::string character;
    AppendUtf8(character, TableCharacter(static_cast<unsigned char>(b)));
    out.insert(out.end(), character.begin(), character.end());
    out.push_back(0xFF);
  }
  return out;
}

}  // namespace platform
