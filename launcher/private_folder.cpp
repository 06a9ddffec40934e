// The removal walks the tree on descriptors (openat, unlinkat), so a link
// or a renamed folder inside it can never lead the walk outside. It holds
// one descriptor at a time, whatever the depth: the way back up is "..",
// checked to be the very folder it came from.
#include "launcher/private_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/system/folder_lookup.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

// A folder on the way down: its name in the one above, who it is (to know
// the way back up), and what it held when the walk came in.
struct Level {
  std::string name;
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<std::string> names;
  std::size_t next = 0;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool SameFolder(int fd, const Level& level) {
  struct stat info {};
  return fstat(fd, &info) == 0 && info.st_dev == level.device && info.st_ino == level.inode;
}

// Opens the folder name of dirFd for the walk, making it searchable and
// writable first; nothing when it cannot be listed.
std::optional<Level> EnterFolder(int dirFd, const std::string& name, const struct stat& info, int& fd) {
  if ((info.st_mode & S_IRWXU) != S_IRWXU) fchmodat(dirFd, name.c_str(), info.st_mode | S_IRWXU, 0);
  fd = openat(dirFd, name.c_str(), kFolderFlags);
  if (fd < 0) return std::nullopt;
  auto names = platform::FolderNames(fd);
  struct stat own {};
  if (!names || fstat(fd, &own) != 0) {
    close(fd);
    fd = -1;
    return std::nullopt;
  }
  return Level{name, own.st_dev, own.st_ino, std::move(*names), 0};
}

// Empties the folder name of parentFd (of the kind info tells) and removes it.
bool RemoveFolder(int parentFd, const std::string& name, const struct stat& info) {
  int fd = -1;
  auto top = EnterFolder(parentFd, name, info, fd);
  if (!top) return false;
  std::vector<Level> levels;
  levels.push_back(std::move(*top));
  bool all = true;
  while (levels.size() > 1 || levels.back().next < levels.back().names.size()) {
    Level& level = levels.back();
    if (level.next == level.names.size()) {
      const int up = openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(fd);
      fd = up;
      const std::string done = level.name;
      levels.pop_back();
      if (fd < 0 || !SameFolder(fd, levels.back())) {  // the tree was moved meanwhile
        if (fd >= 0) close(fd);
        return false;
      }
      if (unlinkat(fd, done.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) all = false;
      continue;
    }
    const std::string entry = level.names[level.next++];
    struct stat entryInfo {};
    if (fstatat(fd, entry.c_str(), &entryInfo, AT_SYMLINK_NOFOLLOW) != 0) {
      all = all && errno == ENOENT;
    } else if (!S_ISDIR(entryInfo.st_mode)) {
      all = (unlinkat(fd, entry.c_str(), 0) == 0 || errno == ENOENT) && all;
    } else if (unlinkat(fd, entry.c_str(), AT_REMOVEDIR) != 0) {
      int sub = -1;
      auto below = EnterFolder(fd, entry, entryInfo, sub);
      if (!below) {
        all = false;
        continue;
      }
      close(fd);
      fd = sub;
      levels.push_back(std::move(*below));
    }
  }
  close(fd);
  return (unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) && all;
}

// True when someone other than the user and root could rename or replace
// what lies in the folder info describes.
bool OthersCanChangeIn(const struct stat& info) {
  const bool trustedOwner = info.st_uid == geteuid() || info.st_uid == 0;
  const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  return !trustedOwner || (othersWrite && (info.st_mode & S_ISVTX) == 0);
}

}  // namespace

std::string FolderOthersCanChange(const std::string& folder) {
  char resolved[PATH_MAX];
  if (realpath(folder.c_str(), resolved) == nullptr) return {};
  for (std::string path = resolved;; path = platform::DirectoryPart(path)) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && OthersCanChangeIn(info)) return path;
    if (path == "/" || path.empty()) return {};
  }
}

bool RemoveTree(const std::string& path) {
  const std::string directory = platform::DirectoryPart(path);
  const std::string parent = directory.empty() ? "." : directory;
  const std::string name = platform::NamePart(path);
  const int parentFd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFd < 0) return false;
  struct stat info {};
  bool removed = false;
  if (fstatat(parentFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    removed = errno == ENOENT;
  } else if (S_ISDIR(info.st_mode)) {
    removed = RemoveFolder(parentFd, name, info);
  } else {
    removed = unlinkat(parentFd, name.c_str(), 0) == 0 || errno == ENOENT;
  }
  close(parentFd);
  return removed;
}

std::optional<PrivateFolder> PrivateFolder::Create(const std::string& root, std::string& error) {
  std::string base = root;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string pattern = (base == "/" ? "" : base) + "/qel-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    error = base + ": " + platform::ReasonText(errno);
    return std::nullopt;
  }
  PrivateFolder folder(pattern);
  if (mkdir(folder.DiskPath().c_str(), 0700) != 0) {
    error = folder.DiskPath() + ": " + platform::ReasonText(errno);
    return std::nullopt;
  }
  return folder;
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

PrivateFolder::~PrivateFolder() { Remove(); }

void PrivateFolder::Remove() {
  if (path_.empty()) return;
  RemoveTree(path_);
  path_.clear();
}

}  // namespace launcher
