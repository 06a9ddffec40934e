// Case-insensitive lookup in one directory, and open errors as numbers.
#include "intro/file_lookup.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <strings.h>

namespace intro {

namespace {
std::string Join(const std::string& directory, std::string_view name) {
  if (directory.empty() || directory == ".") return std::string(name);
  std::string path = directory;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}
}  // namespace

std::optional<std::string> FindInDirectory(const std::string& directory, std::string_view name) {
  const std::string exact = Join(directory, name);
  struct stat info {};
  if (lstat(exact.c_str(), &info) == 0) return exact;

  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return exact;  // the open then tells why (path not found, refused)
  const std::string wanted(name);
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, wanted.c_str()) != 0) continue;
    if (!best || std::string(entry->d_name) < *best) best = entry->d_name;
  }
  closedir(dir);
  if (!best) return std::nullopt;
  return Join(directory, *best);
}

int OpenErrorNumber(int error) {
  switch (error) {
    case ENOENT: return 53;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 76;
    case EMFILE:
    case ENFILE: return 67;
    case ENOMEM: return 7;
    default: return 75;  // EACCES, EPERM, EISDIR and other refusals
  }
}

}  // namespace intro
