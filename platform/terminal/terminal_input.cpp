// A terminal's keys: a poll on the input and the wake-up pipe, the bytes
// fed to the key decoder, its keys queued.
#include "platform/terminal/terminal_input.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string_view>

#include "platform/system/fd_io.hpp"
#include "platform/system/signals.hpp"

namespace platform {

int KeyboardDescriptor() {
  if (isatty(STDIN_FILENO)) return STDIN_FILENO;
  static const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  return tty;
}

TerminalInput::TerminalInput(int fd, std::vector<KeyString> keys, const Charset& charset, bool oneByteAtATime)
    : fd_(fd), decoder_(std::move(keys), charset), oneByteAtATime_(oneByteAtATime) {}

bool TerminalInput::Read(int timeoutMs, int otherFd, bool haveKeys, Clock& clock) {
  if (hungUp_) return true;
  const bool readMore = !oneByteAtATime_ || (!haveKeys && !decoder_.HasKey());
  pollfd fds[3] = {{readMore ? fd_ : -1, POLLIN, 0}, {WakeUpDescriptor(), POLLIN, 0}, {otherFd, POLLIN, 0}};
  if (poll(fds, 3, timeoutMs) <= 0) return true;
  if (fds[1].revents & POLLIN) DrainWakeUps();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buffer[4096];
    const std::size_t want = oneByteAtATime_ ? 1 : sizeof buffer;
    const ssize_t n = ReadSome(fd_, buffer, want);
    if (n > 0) {
      decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)), clock.Milliseconds());
    } else if (n == 0 || errno != EAGAIN) {
      // The terminal hung up: end as by SIGHUP; if that is ignored, Esc from now on.
      hungUp_ = true;
      raise(SIGHUP);
    }
  }
  return (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) == 0;
}

void TerminalInput::Queue(std::deque<KeyCode>& keys, bool resize, Clock& clock) {
  decoder_.Tick(clock.Milliseconds());
  if (resize && (keys.empty() || keys.front() != kKeyResize)) keys.push_front(kKeyResize);
  while (const std::optional<KeyCode> key = decoder_.Take()) keys.push_back(*key);
  if (hungUp_ && keys.empty()) keys.push_back(kKeyEsc);
}

int TerminalInput::PollTimeout(int timeoutMs, Clock& clock) const {
  if (!decoder_.Pending()) return timeoutMs;
  const std::uint64_t now = clock.Milliseconds();
  const int untilDeadline = static_cast<int>(decoder_.DeadlineMs() > now ? decoder_.DeadlineMs() - now : 0);
  return timeoutMs < 0 ? untilDeadline : std::min(timeoutMs, untilDeadline);
}

void TerminalInput::Drop() {
  if (hungUp_) return;
  // Everything typed so far is in the terminal's input queue or the decoder.
  tcflush(fd_, TCIFLUSH);
  decoder_.Clear();
}

}  // namespace platform
