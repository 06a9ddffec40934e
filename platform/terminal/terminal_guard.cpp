// The terminal guard's state lives in plain static storage so that signal
// handlers may read it without locks or allocation.
#include "platform/terminal/terminal_guard.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform {

namespace {

constexpr size_t kMaxBytes = 1024;

struct Bytes {
  char data[kMaxBytes];
  size_t size;
};

volatile sig_atomic_t armed = 0;
int guardFd = -1;
termios savedModes{};
Bytes leaveBytes[2];
volatile sig_atomic_t leaveActive = 0;

void Store(Bytes& to, std::string_view from) {
  // Bytes past kMaxBytes are dropped: a 1500-byte string keeps its first 1024.
  to.size = std::min(from.size(), kMaxBytes);
  std::memcpy(to.data, from.data(), to.size);
}

void WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    // A signal that interrupts the write only causes a retry; other failures drop the rest, so the
    // caller still goes on to restore the modes.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

void ArmTerminalGuard(int fd, const termios& saved, std::string_view leave) {
  // Cleared before the fields change, so a signal between these assignments does not pair the new
  // descriptor with the old modes.
  armed = 0;
  guardFd = fd;
  savedModes = saved;
  Store(leaveBytes[0], leave);
  leaveActive = 0;
  armed = 1;
}

void UpdateLeaveBytes(std::string_view leave) {
  // Fills the slot not in use and switches the index last: with leaveActive 1, slot 0 is written
  // while a handler still reads slot 1.
  const int next = leaveActive == 0 ? 1 : 0;
  Store(leaveBytes[next], leave);
  leaveActive = next;
}

void DisarmTerminalGuard() { armed = 0; }

void LeaveTerminalNow() {
  if (!armed) return;
  // The interrupted code may be about to read errno, which write and tcsetattr can change.
  const int savedErrno = errno;
  const Bytes& bytes = leaveBytes[leaveActive];
  WriteAll(guardFd, bytes.data, bytes.size);
  tcsetattr(guardFd, TCSADRAIN, &savedModes);
  errno = savedErrno;
}

}  // namespace platform
