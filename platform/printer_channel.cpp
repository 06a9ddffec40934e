// The printer channel: a path kept open for appending, or a shell command
// started for each job with the job piped to its standard input.
//
// For a command the viewer keeps its own copy of the pipe's read end. The
// pipe therefore never breaks, and when the command has ended the bytes it
// left unread are still counted there: a command that stops reading early
// fails the job even when the whole job fitted into the pipe. Writes to the
// pipe do not block: while the pipe is full the viewer waits for room and
// watches whether the command is still there to make it.
#include "platform/printer_channel.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/fd_io.hpp"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kDefaultPrinter = "|lp";
constexpr int kPipeWaitMs = 50;

// Holds SIGPIPE back while bytes are written, and swallows one raised by the
// write, so a reader going away shows as EPIPE and never ends the viewer.
class SigPipeHold {
 public:
  SigPipeHold() {
    sigset_t pipeOnly;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old_);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigPipeHold() {
    sigset_t pending;
    sigpending(&pending);
    if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
      sigset_t pipeOnly;
      sigemptyset(&pipeOnly);
      sigaddset(&pipeOnly, SIGPIPE);
      const timespec now{0, 0};
      while (sigtimedwait(&pipeOnly, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigPipeHold(const SigPipeHold&) = delete;
  SigPipeHold& operator=(const SigPipeHold&) = delete;

 private:
  sigset_t old_;
  bool pendingBefore_ = false;
};

// Starts /bin/sh -c command with input from inputFd and its output to /dev/null.
pid_t SpawnCommand(const std::string& command, int inputFd) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_adddup2(&actions, inputFd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // The command gets ordinary signal handling whatever the viewer has set.
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU}) {
    sigaddset(&defaults, sig);
  }
  sigset_t noMask;
  sigemptyset(&noMask);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &noMask);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, "/bin/sh", &actions, &attr, const_cast<char* const*>(argv), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

bool WaitWritable(int fd) {
  pollfd p{fd, POLLOUT, 0};
  return poll(&p, 1, kPipeWaitMs) >= 0 || errno == EINTR;
}

}  // namespace

void SetUpPrinterChannel(PrinterChannel& channel, const char* setting) {
  CloseChannel(channel);
  const std::string value = setting != nullptr && *setting != '\0' ? setting : kDefaultPrinter;
  if (value.front() == '|') {
    channel.IsCommand = true;
    channel.Command = value.substr(1);
    return;
  }
  channel.IsCommand = false;
  channel.Command.clear();
  // Not blocking while opening, so a FIFO without a reader fails instead of hanging.
  channel.Fd = open(value.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (channel.Fd >= 0) fcntl(channel.Fd, F_SETFL, fcntl(channel.Fd, F_GETFL) & ~O_NONBLOCK);
}

void CloseChannel(PrinterChannel& channel) {
  if (channel.Fd >= 0) close(channel.Fd);
  channel.Fd = -1;
}

PrintJob::PrintJob(const PrinterChannel& channel) { failed_ = !Start(channel); }

PrintJob::~PrintJob() { (void)Finish(); }

bool PrintJob::Start(const PrinterChannel& channel) {
  isCommand_ = channel.IsCommand;
  if (!isCommand_) {
    fd_ = channel.Fd;
    return fd_ >= 0;
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  child_ = SpawnCommand(channel.Command, fds[0]);
  if (child_ < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  pipeRead_ = fds[0];
  fd_ = fds[1];
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool PrintJob::Write(std::string_view bytes) {
  if (failed_ || finished_) return false;
  SigPipeHold hold;
  if (isCommand_) {
    failed_ = !WriteToPipe(bytes);
    return !failed_;
  }
  failed_ = !WriteFully(fd_, bytes.data(), bytes.size());
  return !failed_;
}

bool PrintJob::WriteToPipe(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno != EAGAIN) return false;
    // The pipe is full: room comes only while the command is there to read.
    if (!reaped_ && waitpid(child_, &status_, WNOHANG) == child_) reaped_ = true;
    if (reaped_ || !WaitWritable(fd_)) return false;
  }
  return true;
}

bool PrintJob::Finish() {
  if (finished_) return !failed_;
  finished_ = true;
  if (isCommand_ && child_ > 0 && !EndCommand()) failed_ = true;
  return !failed_;
}

bool PrintJob::EndCommand() {
  close(fd_);  // the end of the command's input
  fd_ = -1;
  while (!reaped_) {
    if (waitpid(child_, &status_, 0) == child_) {
      reaped_ = true;
    } else if (errno != EINTR) {
      break;
    }
  }
  int unread = 0;
  if (ioctl(pipeRead_, FIONREAD, &unread) != 0) unread = -1;
  close(pipeRead_);
  pipeRead_ = -1;
  return reaped_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0 && unread == 0;
}

}  // namespace platform
