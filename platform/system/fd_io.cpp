// Whole transfers over read, write, pread and pwrite.
#include "platform/system/fd_io.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Loops around the raw system calls so that a signal or a partial transfer is resumed rather than
// reported. The calls without an offset move the descriptor's own position, ReadFully through
// ReadSome; the two with an offset share TransferAt and leave that position alone. A failure part
// way does not undo the bytes already moved.
constexpr int kRoomWaitMs = 100;

// Moves all size bytes at offset with pread or pwrite; false on an error or the end.
template <typename Byte, typename Transfer>
bool TransferAt(Transfer transfer, int fd, Byte* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = transfer(fd, data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    // A count of 0 fails too: from pread it is the end of the file, and errno then tells nothing.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace

ssize_t ReadSome(int fd, void* data, std::size_t size) {
  ssize_t n;
  do {
    n = read(fd, data, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t ReadFully(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ReadSome(fd, bytes + done, size - done);
    // The count of bytes already taken is lost here, while an early end returns it, such as 3 of
    // 8.
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool WriteFully(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd out{fd, POLLOUT, 0};
      // The result does not matter: after room, a timeout or a signal the write is tried again and
      // decides, so a descriptor that stays full is waited for without limit.
      poll(&out, 1, kRoomWaitMs);
    } else {
      return false;
    }
  }
  return true;
}

bool ReadFullyAt(int fd, void* data, std::size_t size, off_t offset) {
  return TransferAt(::pread, fd, static_cast<char*>(data), size, offset);
}

bool WriteFullyAt(int fd, const void* data, std::size_t size, off_t offset) {
  return TransferAt(::pwrite, fd, static_cast<const char*>(data), size, offset);
}

}  // namespace platform
