// The printer channel: a path kept open for appending, or a shell command
// started for each job with the job piped to its standard input.
//
// For a command the viewer keeps its own copy of the pipe's read end. The
// pipe therefore never breaks, and when the command has ended the bytes it
// left unread are still counted there: a command that stops reading early
// fails the job even when the whole job fitted into the pipe. Writes never
// block: while the pipe (or a FIFO, a device) is full, the job waits for
// room in slices, watching whether the command is still there to make it and
// asking whether to go on. The command leads a process group of its own, so
// giving up ends it with everything it started; and it never outlives the
// viewer: its group is tied to the viewer's life (ended at exit and at a
// terminating signal), and the kernel kills the command when the viewer
// dies of SIGKILL.
#include "platform/system/printer_channel.hpp"

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/system/process_spawn.hpp"
#include "platform/system/signals.hpp"
#include "platform/text/charset.hpp"
#include "platform/text/code_page.hpp"

namespace platform {

namespace {

constexpr const char* kDefaultPrinter = "|lp";
constexpr int kWaitSliceMs = 20;
constexpr int kStopSlices = 50;  // a command given up has a second to end before SIGKILL
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));  // iconv_open's failure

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

// Starts /bin/sh -c command in a process group of its own, with input from
// inputFd and its output to /dev/null.
pid_t SpawnCommand(const std::string& command, int inputFd) {
  // The command gets ordinary signal handling whatever the viewer has set,
  // and a process group of its own, so that giving a job up ends all of it.
  return SpawnRequest("/bin/sh", {"sh", "-c", command})
      .Dup(inputFd, STDIN_FILENO)
      .Open(STDOUT_FILENO, "/dev/null", O_WRONLY)
      .Dup(STDOUT_FILENO, STDERR_FILENO)
      .CloseAbove(STDERR_FILENO)
      .OwnProcessGroup()
      .DefaultSignals()
      .DiesWithParent()
      .Start();
}

iconv_t OpenConverter() {
  const std::string target = LocaleCodeset() + "//TRANSLIT";
  return iconv_open(target.c_str(), "CP437");
}

// Converts bytes with converter; a byte without a form becomes "?". Without
// a converter (no CP437 in iconv), UTF-8 still gets the glyphs and any other
// set "?" for every byte above 127.
std::string Convert(iconv_t converter, std::string_view bytes) {
  if (converter == kNoConverter) {
    if (NamesUtf8(LocaleCodeset())) return Cp437ToUtf8(bytes);
    std::string out(bytes);
    for (char& c : out) {
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return out;
  }
  std::string out;
  char buffer[1024];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t rc = iconv(converter, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out.push_back('?');  // no form in the target set, not even a transliteration
      ++in;
      --inLeft;
    }
  }
  return out;
}

bool Ended(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace

void SetUpPrinterChannel(PrinterChannel& channel, const char* setting) {
  CloseChannel(channel);
  const bool fallback = setting == nullptr || *setting == '\0';
  const std::string value = fallback ? kDefaultPrinter : setting;
  channel.toLocale = fallback;
  if (value.front() == '|') {
    channel.isCommand = true;
    channel.command = value.substr(1);
    return;
  }
  channel.isCommand = false;
  channel.command.clear();
  // Not blocking, so a FIFO without a reader fails instead of hanging, and a
  // full one is waited for in slices.
  channel.fd = open(value.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}

void CloseChannel(PrinterChannel& channel) {
  if (channel.fd >= 0) close(channel.fd);
  channel.fd = -1;
}

PrintJob::PrintJob(const PrinterChannel& channel, PrinterWait keepWaiting)
    : keepWaiting_(std::move(keepWaiting)) {
  failed_ = !Start(channel);
}

PrintJob::~PrintJob() {
  (void)Finish();
  if (converter_ != nullptr && converter_ != kNoConverter) iconv_close(static_cast<iconv_t>(converter_));
}

bool PrintJob::Start(const PrinterChannel& channel) {
  if (channel.toLocale) converter_ = OpenConverter();
  isCommand_ = channel.isCommand;
  if (!isCommand_) {
    fd_ = channel.fd;
    return fd_ >= 0;
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  child_ = SpawnCommand(channel.command, fds[0]);
  if (child_ < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  (void)TieGroupToLife(child_);  // no room: the kernel's signal still ends the command
  pipeRead_ = fds[0];
  fd_ = fds[1];
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool PrintJob::Write(std::string_view bytes) {
  if (failed_ || finished_) return false;
  SigPipeHold hold;
  if (converter_ != nullptr) {
    failed_ = !WriteAll(Convert(static_cast<iconv_t>(converter_), bytes));
  } else {
    failed_ = !WriteAll(bytes);
  }
  return !failed_;
}

bool PrintJob::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    // Full: for a command, room comes only while it is there to read.
    if (isCommand_ && (reaped_ || CommandEnded(WNOHANG))) return false;
    if (!WaitForRoom()) return false;
  }
  return true;
}

bool PrintJob::WaitForRoom() {
  pollfd p{fd_, POLLOUT, 0};
  if (poll(&p, 1, kWaitSliceMs) > 0) return true;
  if (!keepWaiting_ || keepWaiting_()) return true;
  givenUp_ = true;
  if (isCommand_) StopCommand();
  return false;
}

bool PrintJob::Finish() {
  if (finished_) return !failed_;
  finished_ = true;
  if (isCommand_ && child_ > 0 && !EndCommand()) failed_ = true;
  return !failed_;
}

bool PrintJob::CommandEnded(int options) {
  while (!reaped_) {
    const pid_t r = waitpid(child_, &status_, options);
    if (r == child_) {
      reaped_ = true;
      UntieGroup(child_);
    } else if (r == 0) {
      return false;
    } else if (errno != EINTR) {
      reaped_ = true;  // nothing left to wait for; counts as a failure
      UntieGroup(child_);
      status_ = -1;
    }
  }
  return true;
}

void PrintJob::StopCommand() {
  if (reaped_) return;
  kill(-child_, SIGTERM);
  for (int i = 0; i < kStopSlices && !CommandEnded(WNOHANG); ++i) poll(nullptr, 0, kWaitSliceMs);
  if (!reaped_) {
    kill(-child_, SIGKILL);
    CommandEnded(0);
  }
}

bool PrintJob::EndCommand() {
  if (fd_ >= 0) close(fd_);  // the end of the command's input
  fd_ = -1;
  while (!reaped_) {
    if (!keepWaiting_) {
      CommandEnded(0);
    } else if (!CommandEnded(WNOHANG)) {
      if (!keepWaiting_()) {
        givenUp_ = true;
        StopCommand();
      } else {
        poll(nullptr, 0, kWaitSliceMs);
      }
    }
  }
  int unread = 0;
  if (ioctl(pipeRead_, FIONREAD, &unread) != 0) unread = -1;
  close(pipeRead_);
  pipeRead_ = -1;
  return !givenUp_ && Ended(status_) && unread == 0;
}

}  // namespace platform
