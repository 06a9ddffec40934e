// The terminal's keys: one poll, one read.
#include "platform/terminal/terminal_input.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>

#include "platform/system/fd_io.hpp"
#include "platform/system/signals.hpp"

namespace platform {

int KeyboardDescriptor() {
  if (isatty(STDIN_FILENO)) return STDIN_FILENO;
  // Standard input carries data (a file piped in): the keys come from the
  // controlling terminal. The descriptor lives as long as the process.
  static const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  return tty;
}

bool ReadTerminalInput(const TerminalRead& read, KeyDecoder& decoder, std::uint64_t nowMs, int timeoutMs,
                       int otherFd, bool& hungUp) {
  pollfd fds[3] = {{read.readMore ? read.fd : -1, POLLIN, 0}, {WakeUpDescriptor(), POLLIN, 0}, {otherFd, POLLIN, 0}};
  if (poll(fds, 3, timeoutMs) <= 0) return true;
  if (fds[1].revents & POLLIN) DrainWakeUps();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buffer[4096];
    const ssize_t n = ReadSome(read.fd, buffer, read.oneByte ? 1 : sizeof buffer);
    if (n > 0) {
      decoder.Feed(std::string_view(buffer, static_cast<size_t>(n)), nowMs);
    } else if (n == 0 || errno != EAGAIN) {
      // The terminal hung up: end as by SIGHUP; if that is ignored, Esc from now on.
      hungUp = true;
      raise(SIGHUP);
    }
  }
  return (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) == 0;
}

}  // namespace platform
