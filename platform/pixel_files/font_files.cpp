// Font files: read whole (bounded), unpacked when gzipped (bounded again, so
// a small file cannot grow without end), then read as PSF or by FreeType.
#include "platform/pixel_files/font_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/pixels/psf_font.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/glyph_table.hpp"

namespace platform {

namespace {

// Far more than any font of 256 or 512 glyphs (or a TrueType PC font) needs.
constexpr std::size_t kMaxFontFileBytes = 16u << 20;
// Gunzip allocates one byte more than this, so output past the limit can be told from output that
// just fits.
constexpr std::size_t kMaxUnpackedBytes = 4u << 20;

// The package a font comes from, for the message about it.
std::string PackageText(const std::string& path) {
  if (path.starts_with("/usr/share/fonts/pc/")) return "uit het pakket fonts-pc";
  if (path.starts_with("/usr/share/consolefonts/")) return "uit het pakket console-data";
  return "lettertypen voor het venster staan in de pakketten fonts-pc en console-data";
}

std::string Message(const std::string& path, const std::string& what) {
  return "het lettertype " + Printable(path) + " " + what + " (" + PackageText(path) + ")";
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

}  // namespace

// Opens the font from memory, needs a Unicode character map and a 16-pixel size, then draws each
// cell byte through its character from GlyphOf. FreeType does not copy the bytes, so they must
// stay in place until the face is closed.
bool RasteriseFont(std::string_view bytes, GlyphBitmap& glyphs) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face = nullptr;
  bool ok = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face) == 0 &&
            FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 && FT_Set_Pixel_Sizes(face, 0, kGlyphHeight) == 0;
  // Drawing goes to a separate bitmap, so a failure halfway leaves the caller's glyphs as they
  // were.
  GlyphBitmap drawn;
  if (ok) {
    // FreeType gives metrics in 64ths of a pixel: 768 becomes 12.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // 0 and 255 draw blank on the PC, as the space does.
    for (int b = 1; b < kGlyphCount - 1; ++b) {
      const FT_UInt index = FT_Get_Char_Index(face, GlyphOf(static_cast<unsigned char>(b)));
      // Index 0 means that the font has no such character; that is no failure, whereas a glyph
      // that is present but cannot be loaded fails the whole font.
      if (index == 0) continue;
      if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
        ok = false;
        break;
      }
      PlaceGlyph(face->glyph, ascender, static_cast<unsigned char>(b), drawn);
    }
  }
  // The face belongs to the library, so it is closed first.
  if (face != nullptr) FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (ok) glyphs = drawn;
  return ok;
}

bool LoadFont(const std::string& path, GlyphBitmap& glyphs, std::string& message) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFontFile(path);
  if (!bytes) {
    // Taken before Message builds its strings, since those calls may change errno.
    const int error = errno;
    message = error == ENOENT ? Message(path, "ontbreekt")
              : error == EFBIG ? Message(path, "is geen lettertype")
                               : Message(path, "is niet te lezen: " + ReasonText(error));
    return false;
  }
  if (IsGzip(*bytes)) {
    // The unpacked bytes replace the packed ones, so the checks below serve both kinds of file.
    bytes = Gunzip(*bytes);
    if (!bytes) {
      message = Message(path, "is beschadigd (het uitpakken mislukt)");
      return false;
    }
  }
  if (IsPsf(*bytes)) {
    // Once the PSF signature matches, the outcome is final: a bad PSF file is not tried with
    // FreeType.
    switch (ReadPsf(*bytes, glyphs)) {
      case PsfProblem::None: return true;
      case PsfProblem::WrongSize: message = Message(path, "heeft geen tekens van 8 x 16 punten"); return false;
      default: message = Message(path, "is beschadigd (korter dan het zelf zegt)"); return false;
    }
  }
  const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (RasteriseFont(view, glyphs)) return true;
  message = Message(path, "is beschadigd of geen lettertype");
  return false;
}

}  // namespace platform
