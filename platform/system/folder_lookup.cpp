// Folder listings and the case-insensitive lookup of file names.
#include "platform/system/folder_lookup.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text/dos_files.hpp"

namespace platform {

namespace {

// stat follows links, so a link that leads nowhere counts as missing here, while FindEntry's lstat
// accepts it.
bool Exists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

}  // namespace

std::optional<std::vector<std::string>> FolderNames(int folderFd) {
  // The listing reads through a descriptor of its own, which closedir closes.
  const int listFd = dup(folderFd);
  DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
  if (dir == nullptr) {
    // close may overwrite errno, and the caller is to see why dup or fdopendir failed.
    const int error = errno;
    if (listFd >= 0) close(listFd);
    errno = error;
    return std::nullopt;
  }
  // A dup shares its read position with folderFd, so without this a second listing of the same
  // descriptor would start where the first ended.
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
    // Keeping the smallest name makes the result independent of the listing order: with README and
    // readme both there, Readme gives README, as 'R' (0x52) sorts before 'r' (0x72).
    if (FoldedName(candidate) == wanted && (best.empty() || candidate < best)) best = candidate;
  }
  return best;
}

std::string FindEntry(const std::string& directory, const std::string& name) {
  struct stat info {};
  if (lstat(JoinPath(directory.empty() ? "." : directory, name).c_str(), &info) == 0) return name;
  return MatchInDirectory(directory, name);
}

// Each component is settled before the next and not revisited: for Docs/A.TXT, an existing Docs is
// kept even when only docs holds a.txt, and the result is empty.
std::string MatchPath(const std::string& path) {
  if (path.empty()) return {};
  if (Exists(path)) return path;
  std::string matched = path.front() == '/' ? "/" : "";
  for (std::string_view part : PathComponents(path)) {
    std::string next = JoinPath(matched, part);
    // FolderNames leaves out "." and "..", so looking them up would find nothing and end the walk.
    if (part != "." && part != ".." && !Exists(next)) {
      const std::string found = MatchInDirectory(matched, std::string(part));
      if (found.empty()) return {};
      next = JoinPath(matched, found);
    }
    matched = next;
  }
  // With the slash back, the last check fails for a plain file, as stat accepts a trailing slash
  // only on a directory.
  if (path.back() == '/') matched += '/';
  return Exists(matched) ? matched : std::string();
}

}  // namespace platform
