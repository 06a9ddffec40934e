// The copy walks both trees on descriptors (openat), counting bytes,
// entries and depth as it goes, so it stops as soon as a limit is passed.
#include "launcher/folder_copy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "launcher/disk_tools.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

// One object goes by reference through the whole recursion, so bytes and entries are totals for
// the entire tree, not per folder. Depth differs per branch and is therefore passed by value
// instead.
struct CopyWalk {
  const DiskLimits& limits;
  struct stat target {};  // the folder copied into and the one that holds it (the private
  struct stat holder {};  // folder), never copied themselves
  std::uint64_t bytes = 0;
  std::uint64_t entries = 0;
};

CopyResult Unreadable(const std::string& path) { return {CopyProblem::Unreadable, path + ": " + platform::ReasonText(errno)}; }

// A write into the private folder that failed: past the user's file-size
// limit, no room left, or else the file as unreadable.
CopyResult WriteFailure(const std::string& path) {
  if (errno == EFBIG) return {CopyProblem::FileLimit, std::to_string(UserFileSizeLimit())};
  if (errno == ENOSPC || errno == EDQUOT) return {CopyProblem::NoRoom, platform::ReasonText(errno)};
  return Unreadable(path);
}

// Declared ahead because the calls form a ring: CopyFolderAt, CopyEntryAt, CopySubfolderAt and
// back to CopyFolderAt.
CopyResult CopyFolderAt(int fromFd, int toFd, const std::string& shownPath, std::uint64_t depth, CopyWalk& walk);

// Copies the open regular file in to the new file name in toFd.
CopyResult CopyFileAt(int in, const struct stat& info, int toFd, const char* name, const std::string& shownPath,
                      CopyWalk& walk) {
  // The size is counted before the new file is made, so a file that would pass the limit leaves
  // nothing behind. With maxBytes 1000 and 900 counted, a file of 100 still fits and one of 101 is
  // TooLarge.
  walk.bytes += static_cast<std::uint64_t>(info.st_size);
  if (walk.bytes > walk.limits.maxBytes) return {CopyProblem::TooLarge, {}};
  // Of the source's mode only the owner's execute bit counts: 0755 becomes 0700 and 0644 becomes
  // 0600.
  const mode_t mode = (info.st_mode & S_IXUSR) != 0 ? 0700 : 0600;
  // O_EXCL makes a name that already exists in the target an error; nothing is overwritten or
  // written through a link.
  const int out = openat(toFd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (out < 0) return WriteFailure(shownPath);
  char buffer[65536];
  CopyResult result;
  for (;;) {
    const ssize_t n = platform::ReadSome(in, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      result = Unreadable(shownPath);
      break;
    }
    if (!platform::WriteFully(out, buffer, static_cast<std::size_t>(n))) {
      // The result is made before close(out), since WriteFailure reads errno and close could
      // change it.
      result = WriteFailure(shownPath);
      break;
    }
  }
  close(out);
  return result;
}

CopyResult CopySubfolderAt(int fromFd, int toFd, const char* name, const std::string& shownPath, std::uint64_t depth,
                           CopyWalk& walk) {
  if (++walk.entries > walk.limits.maxEntries) return {CopyProblem::TooLarge, {}};
  // CopyFolder starts at depth 0. With maxDepth 2, a/b is copied and a/b/c is refused, even when c
  // is empty.
  if (depth + 1 > walk.limits.maxDepth) return {CopyProblem::TooDeep, {}};
  // O_NOFOLLOW holds to what CopyEntryAt saw: should the folder have become a link since, the open
  // fails and the walk does not leave the tree.
  const int in = openat(fromFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return Unreadable(shownPath);
  CopyResult result;
  int sub = -1;
  // When mkdirat fails, openat is not tried and sub stays -1, which the close below tests.
  if (mkdirat(toFd, name, 0700) != 0 ||
      (sub = openat(toFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0) {
    result = WriteFailure(shownPath);
  } else {
    // Both descriptors stay open during the descent, so each level of depth costs at least two;
    // maxDepth bounds that number too.
    result = CopyFolderAt(in, sub, shownPath + "/", depth + 1, walk);
  }
  if (sub >= 0) close(sub);
  close(in);
  return result;
}

CopyResult CopyEntryAt(int fromFd, int toFd, const char* name, const std::string& shownPath, std::uint64_t depth,
                       CopyWalk& walk) {
  struct stat own {};
  if (fstatat(fromFd, name, &own, AT_SYMLINK_NOFOLLOW) != 0) return Unreadable(shownPath);
  if (S_ISDIR(own.st_mode)) {
    // Device and inode together identify a folder whatever path led to it; inode numbers alone
    // repeat across file systems.
    const auto same = [&](const struct stat& other) { return own.st_dev == other.st_dev && own.st_ino == other.st_ino; };
    // Skipped as a success and not counted. Without this the walk would descend into its own
    // growing copy.
    if (same(walk.target) || same(walk.holder)) return {};
    return CopySubfolderAt(fromFd, toFd, name, shownPath, depth, walk);
  }
  // For anything but a link, target is simply own. For a link the second fstatat follows it, so a
  // link to a file passes the test below and a link to a folder does not.
  struct stat target = own;
  if (S_ISLNK(own.st_mode) && fstatat(fromFd, name, &target, 0) != 0) return {};  // a dangling link
  if (!S_ISREG(target.st_mode)) return {};
  if (++walk.entries > walk.limits.maxEntries) return {CopyProblem::TooLarge, {}};
  // Without blocking: should the file have turned into a pipe meanwhile, the copy goes on.
  const int in = openat(fromFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return Unreadable(shownPath);
  struct stat info {};
  CopyResult result;
  // The opened file is judged again on its descriptor, and its size is taken from there. If it is
  // no longer a regular file, result stays Ok and the file is left out.
  if (fstat(in, &info) != 0) result = Unreadable(shownPath);
  else if (S_ISREG(info.st_mode)) result = CopyFileAt(in, info, toFd, name, shownPath, walk);
  close(in);
  return result;
}

CopyResult CopyFolderAt(int fromFd, int toFd, const std::string& shownPath, std::uint64_t depth, CopyWalk& walk) {
  const auto names = platform::FolderNames(fromFd);
  if (!names) return Unreadable(shownPath);
  for (const std::string& name : *names) {
    // Looked at between entries, not inside a file, so the file in progress is finished first.
    if (platform::ReceivedSignal() != 0) return {CopyProblem::Interrupted, {}};
    const CopyResult result = CopyEntryAt(fromFd, toFd, name.c_str(), shownPath + name, depth, walk);
    if (!result.Ok()) return result;
  }
  return {};
}

}  // namespace

CopyResult CopyFolder(const std::string& from, const std::string& to, const DiskLimits& limits) {
  const int fromFd = open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fromFd < 0) return Unreadable(from);
  const int toFd = open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (toFd < 0) {
    close(fromFd);
    return Unreadable(to);
  }
  CopyWalk walk{limits};
  fstat(toFd, &walk.target);
  // The holder is found through the open descriptor, so it is the target's real parent however to
  // was spelled.
  fstatat(toFd, "..", &walk.holder, 0);
  // Messages join names directly to this text: "/mnt/a" becomes "/mnt/a/", while "/" stays as it
  // is.
  const std::string shown = from.empty() || from.back() == '/' ? from : from + "/";
  const CopyResult result = CopyFolderAt(fromFd, toFd, shown, 0, walk);
  close(fromFd);
  close(toFd);
  return result;
}

}  // namespace launcher
