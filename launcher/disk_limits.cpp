// The count of what an unpacked disk holds. The count is the last word
// after a tool has written a disk's files: whatever a listing promised,
// what lies in the folder is what is checked.
#include "launcher/disk_limits.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/dos_files.hpp"


namespace launcher {

namespace {

constexpr int kMaxDepth = 64;

void CountAt(int dirFd, const std::string& prefix, int depth, TreeCount& count) {
  const auto names = platform::FolderNames(dirFd);
  if (!names) {
    count.complete = false;
    return;
  }
  for (const std::string& name : *names) {
    struct stat info {};
    if (fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const std::string relative = prefix + name;
    ++count.entries;
    if (S_ISREG(info.st_mode)) {
      count.bytes += static_cast<std::uint64_t>(info.st_size);
    } else if (S_ISDIR(info.st_mode) && depth < kMaxDepth) {
      const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) {
        count.complete = false;
        continue;
      }
      CountAt(fd, relative + "/", depth + 1, count);
      close(fd);
    } else if (count.link.empty()) {
      count.link = relative;
    }
  }
}

}  // namespace

TreeCount CountTree(const std::string& root) {
  TreeCount count;
  const int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    count.complete = false;
    return count;
  }
  CountAt(fd, "", 0, count);
  close(fd);
  return count;
}

CopyResult CheckCopiedTree(const std::string& root, const DiskLimits& limits) {
  const TreeCount count = CountTree(root);
  if (count.bytes > limits.maxBytes || count.entries > limits.maxEntries) return {CopyProblem::TooLarge, {}};
  if (!count.link.empty()) return {CopyProblem::Link, count.link};
  if (!count.complete) return {CopyProblem::Unreadable, root};
  return {};
}

}  // namespace launcher
