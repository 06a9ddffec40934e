// Opening a text for reading without ever waiting: O_NONBLOCK while opening
// (a FIFO without a writer would hang the open otherwise), then the reads
// block again; a stream is only read when poll says it has something.
#include "reading/text_source.hpp"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "art/sauce.hpp"
#include "platform/system/fd_io.hpp"
#include "reading/texts.hpp"

namespace reading {

namespace {

// Tells the kind of an open descriptor from its status.
void Describe(const struct stat& info, TextSource& source) {
  // A regular file that shows no size (those of /proc) is read as a stream.
  source.isStream = !S_ISREG(info.st_mode) || info.st_size == 0;
  source.size = source.isStream ? -1 : static_cast<long>(info.st_size);
}

// True for "-" and for the paths the system gives a descriptor by.
bool NamesDescriptor(const std::string& path) {
  if (path == kStandardInputName) return true;
  std::string_view rest = path;
  if (rest.starts_with("/dev/fd/")) {
    rest.remove_prefix(8);
  } else if (rest.starts_with("/proc/")) {
    rest.remove_prefix(6);
    const std::size_t slash = rest.find('/');
    const std::string_view process = rest.substr(0, slash);
    const bool digits = !process.empty() && std::all_of(process.begin(), process.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (slash == std::string_view::npos || (process != "self" && !digits) || !rest.substr(slash).starts_with("/fd/")) return false;
    rest.remove_prefix(slash + 4);
  } else {
    return false;
  }
  return !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The bytes of a regular file before the SAUCE block at its end, if it has one.
long TextBytesOf(int fd, long size) {
  const std::size_t endBytes = std::min(static_cast<std::size_t>(size), art::kSauceMostBlockBytes);
  std::string end(endBytes, '\0');
  const off_t at = static_cast<off_t>(size) - static_cast<off_t>(endBytes);
  if (!platform::ReadFullyAt(fd, end.data(), endBytes, at)) return -1;
  const art::SauceBlock block = art::FindSauce(end);
  return block.record ? size - static_cast<long>(block.length) : -1;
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
  if (!source.isStream) source.textBytes = TextBytesOf(fd, source.size);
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

TextSource::~TextSource() { (void)CloseText(*this); }

bool CloseText(TextSource& source) {
  if (source.fd < 0) return true;
  const int fd = source.fd;
  source.fd = -1;
  return close(fd) == 0;
}

std::string DescriptorName(const TextSource& source) {
  if (source.fd < 0 || !NamesDescriptor(source.path)) return {};
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(source.fd);
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  const std::string_view held(target, n > 0 ? static_cast<std::size_t>(n) : 0);
  if (held.starts_with("pipe:")) return std::string(kPipeName);
  if (held.starts_with("socket:")) return std::string(kSocketName);
  if (held.starts_with("/")) return std::string(held);
  return std::string(kStreamName);
}

}  // namespace reading
