// The count of what an unpacked disk holds. The count is the last word
// after a tool has written a disk's files: whatever a listing promised,
// what lies in the folder is what is checked.
#include "launcher/disk_limits.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/folder_lookup.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

// Less room than this left after a short copy: the file system is full.
constexpr std::uint64_t kFullBelowBytes = 64 * 1024;

// Adds what the folder open as dirFd holds to count, recursing into each subfolder. depth is that
// of dirFd itself, 0 for the root, and prefix is empty or ends in "/". The caller keeps ownership
// of dirFd.
void CountAt(int dirFd, const std::string& prefix, std::uint64_t depth, std::uint64_t maxDepth, TreeCount& count) {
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
    } else if (S_ISDIR(info.st_mode)) {
      // With maxDepth 64, a folder at depth 65 still counts as an entry but is not opened. That
      // bounds the recursion, and with it the descriptors held open, one for each level.
      if (depth + 1 > maxDepth) {
        count.tooDeep = true;
        continue;
      }
      // O_NOFOLLOW makes the open fail if a link has taken the folder's place since fstatat, so
      // the count never leaves the tree.
      const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) {
        count.complete = false;
        continue;
      }
      CountAt(fd, relative + "/", depth + 1, maxDepth, count);
      close(fd);
    } else if (count.link.empty()) {
      count.link = relative;
    }
  }
}

}  // namespace

// f_bavail counts the blocks an unprivileged process may still use. When statvfs fails the answer
// is false, and CheckCopiedTree then reports a short copy as Damaged.
bool FileSystemFull(const std::string& folder) {
  struct statvfs info {};
  return statvfs(folder.c_str(), &info) == 0 &&
         static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize < kFullBelowBytes;
}

// The file "A/B/F.TXT" has three parts and gives 2; as a folder it gives 3. The test for zero
// parts keeps the unsigned subtraction from wrapping.
std::uint64_t FolderDepth(std::string_view name, bool folder) {
  const std::uint64_t parts = platform::PathComponents(name, "/\\").size();
  return folder || parts == 0 ? parts : parts - 1;
}

CopyResult CheckListedName(std::string_view name, bool folder, const DiskLimits& limits) {
  if (platform::HasControlCharacter(name)) return {CopyProblem::ControlName, std::string(name)};
  if (!platform::NameStaysInside(name)) return {CopyProblem::UnsafeName, std::string(name)};
  if (FolderDepth(name, folder) > limits.maxDepth) return {CopyProblem::TooDeep, {}};
  return {};
}

TreeCount CountTree(const std::string& root, std::uint64_t maxDepth) {
  TreeCount count;
  const int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    count.complete = false;
    return count;
  }
  CountAt(fd, "", 0, maxDepth, count);
  close(fd);
  return count;
}

// Completeness is checked before the promised bytes, because a partly read tree would pass for a
// short copy. With promisedBytes 0 the last comparison can never fail.
CopyResult CheckCopiedTree(const std::string& root, const DiskLimits& limits, std::uint64_t promisedBytes) {
  const TreeCount count = CountTree(root, limits.maxDepth);
  if (count.bytes > limits.maxBytes || count.entries > limits.maxEntries) return {CopyProblem::TooLarge, {}};
  if (count.tooDeep) return {CopyProblem::TooDeep, {}};
  if (!count.link.empty()) return {CopyProblem::Link, count.link};
  if (!count.complete) return {CopyProblem::Unreadable, root};
  if (count.bytes < promisedBytes) {
    if (FileSystemFull(root)) return {CopyProblem::NoRoom, platform::ReasonText(ENOSPC)};
    return {CopyProblem::Damaged, "de kopie telt " + std::to_string(count.bytes) + " van de " +
                                      std::to_string(promisedBytes) + " bytes die de inhoudsopgave noemt"};
  }
  return {};
}

}  // namespace launcher
