// The removal walks the tree with openat/unlinkat on descriptors, so a link
// or a renamed folder inside it can never lead the walk outside.
#include "launcher/private_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/system_text.hpp"
#include "platform/system/temporary_folder.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

constexpr int kMaxDepth = 64;

bool RemoveEntriesAt(int dirFd, int depth);

// Removes the entry name of the folder dirFd, a folder with all it holds.
bool RemoveEntryAt(int dirFd, const char* name, int depth) {
  struct stat info {};
  if (fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(info.st_mode)) return unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;
  if (depth >= kMaxDepth) return false;
  if ((info.st_mode & S_IRWXU) != S_IRWXU) fchmodat(dirFd, name, info.st_mode | S_IRWXU, 0);
  const int fd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool emptied = RemoveEntriesAt(fd, depth + 1);
  close(fd);
  return emptied && (unlinkat(dirFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

bool RemoveEntriesAt(int dirFd, int depth) {
  const auto names = platform::FolderNames(dirFd);
  if (!names) return false;
  bool all = true;
  for (const std::string& name : *names) all = RemoveEntryAt(dirFd, name.c_str(), depth) && all;
  return all;
}

}  // namespace

bool RemoveTree(const std::string& path) {
  const std::string directory = platform::DirectoryPart(path);
  const std::string parent = directory.empty() ? "." : directory;
  const std::string name = platform::NamePart(path);
  const int parentFd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFd < 0) return false;
  const bool removed = RemoveEntryAt(parentFd, name.c_str(), 0);
  close(parentFd);
  return removed;
}

std::optional<PrivateFolder> PrivateFolder::Create(std::string& error) {
  std::string root = platform::TemporaryFolder();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  std::string pattern = (root == "/" ? "" : root) + "/qel-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    error = root + ": " + platform::ReasonText(errno);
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
