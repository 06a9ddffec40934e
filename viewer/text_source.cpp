// Opening a text for reading without ever waiting: O_NONBLOCK while opening
// (a FIFO without a writer would hang the open otherwise), then the reads
// block again; a stream is only read when poll says it has something.
#include "viewer/text_source.hpp"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace viewer {

namespace {

// Tells the kind of an open descriptor from its status.
void Describe(const struct stat& info, TextSource& source) {
  // A regular file that shows no size (those of /proc) is read as a stream.
  source.isStream = !S_ISREG(info.st_mode) || info.st_size == 0;
  source.size = source.isStream ? -1 : static_cast<long>(info.st_size);
}

OpenOutcome Refuse(int fd, OpenOutcome outcome) {
  close(fd);
  return outcome;
}

}  // namespace

OpenOutcome OpenText(const std::string& path, TextSource& source) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == EISDIR ? OpenOutcome::IsDirectory : OpenOutcome::Failed;
  struct stat info {};
  if (fstat(fd, &info) != 0) return Refuse(fd, OpenOutcome::Failed);
  if (S_ISDIR(info.st_mode)) return Refuse(fd, OpenOutcome::IsDirectory);
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Refuse(fd, OpenOutcome::Failed);
  Describe(info, source);
  source.fd = fd;
  source.path = path;
  return OpenOutcome::Opened;
}

OpenOutcome OpenStandardInput(TextSource& source) {
  const int fd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return OpenOutcome::Failed;
  struct stat info {};
  if (fstat(fd, &info) != 0) return Refuse(fd, OpenOutcome::Failed);
  Describe(info, source);
  source.fd = fd;
  source.path = std::string(kStandardInputName);
  return OpenOutcome::Opened;
}

bool CloseText(TextSource& source) {
  if (source.fd < 0) return true;
  const int fd = source.fd;
  source.fd = -1;
  return close(fd) == 0;
}

}  // namespace viewer
