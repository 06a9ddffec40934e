// A block device (a real floppy drive) counts as a file; its size is where
// seeking to its end lands. The descriptor is kept at 10 or above, away from
// the descriptor numbers the tools are given.
#include "launcher/disk_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/fd_io.hpp"
#include "platform/system/system_text.hpp"

namespace launcher {

namespace {

constexpr int kLowestKeptFd = 10;

}  // namespace

DiskSource::DiskSource(DiskSource&& other) noexcept
    : source(other.source), content(other.content), size(other.size), fd(other.fd), reason(std::move(other.reason)) {
  other.fd = -1;
}

DiskSource::~DiskSource() {
  if (fd >= 0) close(fd);
}

DiskSource OpenDiskSource(const std::string& path) {
  DiskSource disk;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    disk.source = errno == ENOENT || errno == ENOTDIR ? SourceKind::Missing : SourceKind::Unreadable;
    disk.reason = platform::ReasonText(errno);
    return disk;
  }
  if (S_ISDIR(info.st_mode)) {
    disk.source = SourceKind::Folder;
    return disk;
  }
  disk.source = SourceKind::Unreadable;
  if (!S_ISREG(info.st_mode) && !S_ISBLK(info.st_mode)) {
    disk.reason = "geen gewoon bestand";
    return disk;
  }
  const int opened = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (opened < 0) {
    disk.reason = platform::ReasonText(errno);
    return disk;
  }
  disk.fd = fcntl(opened, F_DUPFD_CLOEXEC, kLowestKeptFd);
  close(opened);
  const off_t end = disk.fd >= 0 ? lseek(disk.fd, 0, SEEK_END) : -1;
  char head[kKindHeadBytes];
  const ssize_t n = end >= 0 ? pread(disk.fd, head, sizeof head, 0) : -1;
  if (n < 0) {
    disk.reason = platform::ReasonText(errno);
    return disk;
  }
  disk.source = SourceKind::File;
  disk.size = static_cast<std::uint64_t>(end);
  disk.content = KindOfContent(std::string_view(head, static_cast<std::size_t>(n)), disk.size);
  return disk;
}

}  // namespace launcher
