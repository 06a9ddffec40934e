// The nameless private file: O_TMPFILE | O_EXCL first; on a file system
// without it, mkostemp's unique name (created exclusively, mode 0600),
// unlinked before anything is written.
#include "toolkit/private_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

constexpr mode_t kOwnerOnly = 0600;

int OpenUniqueName(const std::string& directory) {
  std::string pattern = directory + "/.tavrex-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  if (unlink(name.data()) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

int OpenNamelessFile(const std::string& directory, NamelessWay way) {
  const std::string dir = directory.empty() ? std::string(".") : directory;
  if (way == NamelessWay::Any) {
    const int fd = open(dir.c_str(), O_TMPFILE | O_EXCL | O_RDWR | O_CLOEXEC, kOwnerOnly);
    if (fd >= 0) return fd;
    // Only a file system without O_TMPFILE gets the second way; a directory
    // that is missing or not writable fails the same way twice.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
  }
  return OpenUniqueName(dir);
}

}  // namespace toolkit
