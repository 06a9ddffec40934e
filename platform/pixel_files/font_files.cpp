// Font files: read whole (bounded), unpacked when gzipped (bounded again, so
// a small file cannot grow without end), then read as PSF or by FreeType.
// A console font without a table of its own is read by the table
// console-data ships for its code page, and what the chosen font lacks is
// drawn from the VGA font.
#include "platform/pixel_files/font_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/system/fd_io.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/glyph_table.hpp"

namespace platform {

namespace {

// Far more than any font of 256 or 512 glyphs (or a TrueType PC font) needs.
constexpr std::size_t kMaxFontFileBytes = 16u << 20;
constexpr std::size_t kMaxUnpackedBytes = 4u << 20;
// Where console-data keeps the Unicode tables of its code pages' fonts.
constexpr std::string_view kCodePageTables = "/usr/share/consoletrans/";
// More glyphs than any PSF font holds: a table's positions are checked against the font's own count.
constexpr std::size_t kMostTableGlyphs = 65536;

// What to do about a font that cannot serve: its package, or another font.
std::string AdviceText(const std::string& path) {
  if (path.starts_with("/usr/share/fonts/pc/")) return "installeer het pakket fonts-pc, of kies met --font een ander";
  if (path.starts_with("/usr/share/consolefonts/")) {
    return "installeer het pakket console-data, of kies met --font een ander";
  }
  return "kies met --font een ander, zoals die uit de pakketten fonts-pc en console-data";
}

// One line: which font, what is wrong with it, what to do.
std::string Message(const std::string& path, const std::string& what) {
  return "het lettertype " + Printable(path) + " " + what + "; " + AdviceText(path);
}

// The whole file, or nothing with errno set (EFBIG past the bound).
std::optional<std::vector<std::uint8_t>> ReadFontFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::vector<std::uint8_t>> bytes;
  // Nothing to do here: fstat has set errno, and bytes stays empty.
  if (fstat(fd, &info) != 0) {
  } else if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
  } else if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > kMaxFontFileBytes) {
    // Devices, pipes and the like get the same code as oversized files, and LoadFont words both as
    // not being a font.
    errno = EFBIG;
  } else {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(info.st_size));
    const ssize_t n = ReadFully(fd, data.data(), data.size());
    if (n >= 0) {
      // Fewer bytes than fstat promised shrink the buffer, so no zero padding is taken for font
      // data.
      data.resize(static_cast<std::size_t>(n));
      bytes = std::move(data);
    }
  }
  // close may change errno, and LoadFont picks its message from the value set above.
  const int saved = errno;
  close(fd);
  errno = saved;
  return bytes;
}

bool IsGzip(std::span<const std::uint8_t> bytes) { return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B; }

// A gzip stream unpacked, or nothing when it is damaged or too large.
std::optional<std::vector<std::uint8_t>> Gunzip(std::span<const std::uint8_t> packed) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
  // zlib format.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
  std::vector<std::uint8_t> out(kMaxUnpackedBytes + 1);
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // One call with Z_FINISH must do it all: Z_STREAM_END comes back only if the stream ended within
  // the buffer, so cut-off, corrupt and overlong input all fail the test below.
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END || produced > kMaxUnpackedBytes) return std::nullopt;
  out.resize(produced);
  return out;
}

bool IsPsf(std::span<const std::uint8_t> bytes) {
  // PSF1 is known by two bytes and PSF2 by four; the size tests come first so that short input is
  // not read past its end.
  return (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) ||
         (bytes.size() >= 4 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A && bytes[3] == 0x86);
}

// Copies FreeType's rendered glyph into the cell's 8 x 16 dots, its baseline
// `ascender` rows from the top.
void PlaceGlyph(const FT_GlyphSlot slot, int ascender, unsigned char byte, GlyphBitmap& glyphs) {
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // bitmap_top is the height of the bitmap's top row above the baseline: with ascender 12 and
    // bitmap_top 9 the glyph starts at row 3. Dots outside the cell are skipped here and for
    // columns below.
    const int row = ascender - slot->bitmap_top + static_cast<int>(y);
    if (row < 0 || row >= kGlyphHeight) continue;
    // pitch is the signed number of bytes from one row to the next, padding included, so it can't
    // be derived from the width; the cast keeps the product signed.
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const int column = slot->bitmap_left + static_cast<int>(x);
      if (column < 0 || column >= kGlyphWidth) continue;
      // Mono bitmaps hold eight dots a byte, leftmost in the high bit: x = 10 reads bit 5 of byte
      // 1. Otherwise each dot is a byte, and half coverage or more sets it.
      const bool dot = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[x / 8] >> (7 - x % 8)) & 1) != 0
                                                               : line[x] >= 128;
      if (dot) glyphs.Row(byte, row) |= static_cast<std::uint8_t>(0x80u >> column);
    }
  }
}

// The glyph-table text at path (gzipped or not); nothing when it is not there.
std::optional<GlyphTable> ReadTableFile(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFontFile(path);
  if (bytes && IsGzip(*bytes)) bytes = Gunzip(*bytes);
  if (!bytes) return std::nullopt;
  return ReadTableText({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, kMostTableGlyphs);
}

// The table console-data ships for the code page a console font is named
// after (cp850-8x16.psf.gz: consoletrans/cp850.sfm.gz); nothing when none is.
std::optional<GlyphTable> CodePageTable(const std::string& fontPath) {
  const std::string name = NamePart(fontPath);
  const std::string codePage = name.substr(0, name.find_first_of("-."));
  const bool plain = !codePage.empty() && std::all_of(codePage.begin(), codePage.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
  if (!plain) return std::nullopt;
  return ReadTableFile(std::string(kCodePageTables) + codePage + ".sfm.gz");
}

}  // namespace

bool RasteriseFont(std::string_view bytes, GlyphBitmap& glyphs, DrawnGlyphs* drawn) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face = nullptr;
  bool ok = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face) == 0 &&
            FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 && FT_Set_Pixel_Sizes(face, 0, kGlyphHeight) == 0;
  GlyphBitmap read;
  DrawnGlyphs have;
  if (ok) {
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // 0 and 255 draw blank on the PC, as the space does.
    for (int b = 1; b < kGlyphCount - 1; ++b) {
      const FT_UInt index = FT_Get_Char_Index(face, GlyphOf(static_cast<unsigned char>(b)));
      if (index == 0) continue;
      if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
        ok = false;
        break;
      }
      PlaceGlyph(face->glyph, ascender, static_cast<unsigned char>(b), read);
      have.set(static_cast<std::size_t>(b));
    }
  }
  if (face != nullptr) FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (ok) glyphs = read;
  if (ok && drawn != nullptr) *drawn = have;
  return ok;
}

namespace {

// The font at path alone, with the bytes it has a glyph for.
bool LoadFontFile(const std::string& path, GlyphBitmap& glyphs, DrawnGlyphs& drawn, std::string& message) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFontFile(path);
  if (!bytes) {
    const int error = errno;
    message = error == ENOENT ? Message(path, "ontbreekt")
              : error == EFBIG ? Message(path, "is geen lettertype")
                               : Message(path, "is niet te lezen: " + ReasonText(error));
    return false;
  }
  if (IsGzip(*bytes)) {
    bytes = Gunzip(*bytes);
    if (!bytes) {
      message = Message(path, "is beschadigd (het uitpakken mislukt)");
      return false;
    }
  }
  if (IsPsf(*bytes)) {
    const std::optional<GlyphTable> table = CodePageTable(path);
    switch (ReadPsf(*bytes, glyphs, table ? &*table : nullptr, &drawn)) {
      case PsfProblem::None: return true;
      case PsfProblem::WrongSize: message = Message(path, "heeft geen tekens van 8 x 16 punten"); return false;
      default: message = Message(path, "is beschadigd (korter dan het zelf zegt)"); return false;
    }
  }
  const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (RasteriseFont(view, glyphs, &drawn)) return true;
  message = Message(path, "is beschadigd of geen lettertype");
  return false;
}

// The characters another font lacks, drawn as the VGA font draws them (the
// PC's blanks 0, 32 and 255 stay the font's), when that font is there.
void TakeLackingFromVga(const std::string& path, const DrawnGlyphs& drawn, GlyphBitmap& glyphs) {
  DrawnGlyphs lacking = ~drawn;
  for (const std::size_t blank : {0u, 32u, 255u}) lacking.reset(blank);
  if (lacking.none() || path == kDefaultFontPath) return;
  GlyphBitmap vga;
  DrawnGlyphs vgaDrawn;
  std::string ignored;
  if (!LoadFontFile(std::string(kDefaultFontPath), vga, vgaDrawn, ignored)) return;
  for (int b = 0; b < kGlyphCount; ++b) {
    if (!lacking.test(static_cast<std::size_t>(b))) continue;
    for (int r = 0; r < kGlyphHeight; ++r) glyphs.Row(static_cast<unsigned char>(b), r) = vga.Row(static_cast<unsigned char>(b), r);
  }
}

}  // namespace

bool LoadFont(const std::string& path, GlyphBitmap& glyphs, std::string& message) {
  DrawnGlyphs drawn;
  if (!LoadFontFile(path, glyphs, drawn, message)) return false;
  TakeLackingFromVga(path, drawn, glyphs);
  return true;
}

}  // namespace platform
