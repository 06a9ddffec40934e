// Path parts, the names that stay inside a disk, and the case fold of names.
#include "platform/text/dos_files.hpp"

#include <vector>

#include "platform/text/case_fold.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

// Each character's code-page-437 byte through the case fold, or the
// character itself (above 255) when code page 437 has no form for it.
std::u32string FoldedName(std::string_view name) {
  std::u32string folded;
  // One malformed sequence makes the whole name count as code-page-437 bytes. Past this test each
  // decode succeeds, so the loop below moves forward every time.
  if (!IsUtf8(name)) {
    for (char c : name) folded.push_back(FoldCase(static_cast<std::uint8_t>(c)));
    return folded;
  }
  while (!name.empty()) {
    const Utf8Char c = DecodeUtf8(name);
    name.remove_prefix(c.length);
    const int byte = Cp437ByteOf(c.ch);
    // The offset keeps a character without a byte clear of the folded bytes: Ã (0xC3) becomes
    // 0x1C3, not 0xC3, which is the byte of ├. Such characters get no case fold.
    folded.push_back(byte < 0 ? c.ch + 0x100 : FoldCase(static_cast<std::uint8_t>(byte)));
  }
  return folded;
}

std::string NamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string DirectoryPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::vector<std::string_view> PathComponents(std::string_view path, std::string_view separators) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t end = path.find_first_of(separators);
    if (end != 0) parts.push_back(path.substr(0, end));
    // The last piece has no separator after it; npos + 1 would wrap to 0 and the loop would never
    // end.
    path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
  }
  return parts;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // Tested first because back() needs a non-empty string.
  if (path.empty()) return std::string(name);
  if (path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

bool NameStaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  for (std::string_view part : PathComponents(name, "/\\")) {
    // Whole components are compared, so "a..b" passes while "a/../b" is refused.
    if (part == "..") return false;
  }
  return !HasControlCharacter(name);
}

bool HasControlCharacter(std::string_view name) {
  for (char c : name) {
    // Where char is signed, bytes from 0x80 up would be negative and count as controls without the
    // cast.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// A UTF-8 é and the lone byte 130 both fold to 144, so they match.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return FoldedName(a) == FoldedName(b); }

}  // namespace platform
