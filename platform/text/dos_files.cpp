// Path parts, folder listings and the case-insensitive lookup of file names.
#include "platform/text/dos_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/text/case_fold.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

namespace {

// Takes paths apart and joins them, checks names, lists folders and finds files whose names differ
// in case. A lookup tries the exact name first; when that fails, MatchInDirectory lists the folder
// through FolderNames and compares FoldedName keys. MatchPath does this for each component,
// carrying the path matched so far into the next step. The stat here follows links, so a link that
// leads nowhere does not count as existing.
bool Exists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

}  // namespace

// Each character's code-page-437 byte through the case fold, or the
// character itself (above 255) when code page 437 has no form for it.
std::u32string FoldedName(std::string_view name) {
  std::u32string folded;
  if (!IsUtf8(name)) {
    for (char c : name) folded.push_back(FoldCase(static_cast<std::uint8_t>(c)));
    return folded;
  }
  while (!name.empty()) {
    const Utf8Char c = DecodeUtf8(name);
    name.remove_prefix(c.length);
    const int byte = Cp437ByteOf(c.ch);
    // The offset keeps characters without a byte apart from real bytes: Ã (U+00C3) becomes 0x1C3,
    // while 0xC3 is the byte of ├.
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
    // A separator at the front gives end 0 and no piece, so "/a//b" yields "a" and "b"; with no
    // separator left, substr takes the whole rest.
    if (end != 0) parts.push_back(path.substr(0, end));
    path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
  }
  return parts;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (path.empty()) return std::string(name);
  if (path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

bool NameStaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  for (std::string_view part : PathComponents(name, "/\\")) {
    // Only a whole component counts: "a\..\b" is refused, "a..b" is not.
    if (part == "..") return false;
  }
  return !HasControlCharacter(name);
}

bool HasControlCharacter(std::string_view name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

std::vector<std::string> SearchPathFolders() {
  std::vector<std::string> folders;
  const char* value = std::getenv("PATH");
  std::string_view rest = value != nullptr ? value : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
  }
  return folders;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return FoldedName(a) == FoldedName(b); }

std::optional<std::vector<std::string>> FolderNames(int folderFd) {
  // The listing reads through a descriptor of its own, which closedir closes.
  const int listFd = dup(folderFd);
  DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
  if (dir == nullptr) {
    // close may overwrite errno, so the reason of the failure is kept across it.
    const int error = errno;
    if (listFd >= 0) close(listFd);
    errno = error;
    return std::nullopt;
  }
  // A descriptor made by dup shares its read position with folderFd; without the rewind, a folder
  // already listed through folderFd would seem empty.
  rewinddir(dir);
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

std::optional<std::vector<std::string>> FolderNames(const std::string& folder) {
  const int folderFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return std::nullopt;
  auto names = FolderNames(folderFd);
  const int error = errno;
  close(folderFd);
  errno = error;
  return names;
}

std::string MatchInDirectory(const std::string& directory, const std::string& name) {
  const auto names = FolderNames(directory);
  if (!names) return {};
  const std::u32string wanted = FoldedName(name);
  std::string best;
  for (const std::string& candidate : *names) {
    // Taking the smallest name makes the result independent of the listing order: of "readme" and
    // "README", the latter wins.
    if (FoldedName(candidate) == wanted && (best.empty() || candidate < best)) best = candidate;
  }
  return best;
}

std::string FindEntry(const std::string& directory, const std::string& name) {
  struct stat info {};
  // lstat looks at the entry itself, not at what a link points to, unlike Exists.
  if (lstat(JoinPath(directory.empty() ? "." : directory, name).c_str(), &info) == 0) return name;
  return MatchInDirectory(directory, name);
}

std::string MatchPath(const std::string& path) {
  if (path.empty()) return {};
  if (Exists(path)) return path;
  // An empty start keeps a relative path relative: JoinPath then gives the part alone, and
  // MatchInDirectory searches the current folder.
  std::string matched = path.front() == '/' ? "/" : "";
  for (std::string_view part : PathComponents(path)) {
    std::string next = JoinPath(matched, part);
    // FolderNames leaves out "." and "..", so a search could not find them; they are joined as
    // they stand, and the last Exists decides.
    if (part != "." && part != ".." && !Exists(next)) {
      const std::string found = MatchInDirectory(matched, std::string(part));
      if (found.empty()) return {};
      next = JoinPath(matched, found);
    }
    matched = next;
  }
  // PathComponents dropped the final "/"; with it back, stat accepts only a directory, so "NOTES/"
  // cannot match a file "notes".
  if (path.back() == '/') matched += '/';
  return Exists(matched) ? matched : std::string();
}

}  // namespace platform
