// Standard error in a memfd: a child gets it as its descriptor 2; this
// process points its own descriptor 2 there for a while (stdio flushed
// before and after, so no line lands on the wrong side).
#include "platform/system/error_capture.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/system/temporary_folder.hpp"

namespace platform {

namespace {
constexpr std::size_t kErrorBytes = 512;
constexpr std::size_t kTextBytes = 64 * 1024;
}  // namespace

// A memfd where the C library has one (glibc); else a file of the temporary
// folder, removed at once (a web page's C library, whose files are memory
// anyway).
int OpenErrorMemory() {
#if defined(__GLIBC__)
  return memfd_create("standard-error", MFD_CLOEXEC);
#else
  std::string path = TemporaryFolder() + "/standard-error-XXXXXX";
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd >= 0) unlink(path.c_str());
  return fd;
#endif
}

std::string FirstLineOf(int fd) {
  char buffer[kErrorBytes];
  const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  if (n <= 0) return {};
  const std::string text(buffer, static_cast<std::size_t>(n));
  return text.substr(0, text.find('\n'));
}

StandardErrorCapture::StandardErrorCapture() {
  std::fflush(stderr);
  memory_ = OpenErrorMemory();
  if (memory_ < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ < 0 || dup2(memory_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
  }
}

StandardErrorCapture::~StandardErrorCapture() {
  std::fflush(stderr);
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  if (memory_ >= 0) close(memory_);
}

std::string StandardErrorCapture::Text() {
  std::fflush(stderr);
  if (memory_ < 0) return {};
  std::string text(kTextBytes, '\0');
  const ssize_t n = pread(memory_, text.data(), text.size(), 0);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

}  // namespace platform
