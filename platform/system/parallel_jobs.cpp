// fork, with the job's standard output and error on memory files; waitpid for any
// child, through interruptions; a signal noted is passed on to every child
// still running, once.
#include "platform/system/parallel_jobs.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include "platform/system/fd_io.hpp"
#include "platform/system/signal_relay.hpp"

namespace platform {

namespace {

// What the parent holds for a child not yet reaped; both descriptors stay open until ReadBack
// closes them.
struct Running {
  std::size_t index;
  int outputFd;
  int errorFd;
};

// Takes fd over and closes it; -1, from a memory file that could not be made, gives an empty text.
std::string ReadBack(int fd) {
  std::string text;
  if (fd < 0) return text;
  char piece[4096];
  // The child wrote through a duplicate sharing this file offset, which therefore stands after its
  // last byte.
  if (lseek(fd, 0, SEEK_SET) == 0) {
    for (ssize_t n; (n = ReadSome(fd, piece, sizeof piece)) > 0;) text.append(piece, static_cast<std::size_t>(n));
  }
  close(fd);
  return text;
}

// Starts job index in a child; its pid, or -1 (the job then ends here as failed).
pid_t Start(std::size_t index, const std::function<int(std::size_t)>& job, int& outputFd, int& errorFd) {
  outputFd = memfd_create("qel-job-output", MFD_CLOEXEC);
  errorFd = memfd_create("qel-job-errors", MFD_CLOEXEC);
  // Text still buffered here would be copied by fork and written again into the job's output.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (outputFd >= 0) dup2(outputFd, STDOUT_FILENO);
    if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
    const int code = job(index);
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors inherited from the parent, and stdio's flush
    // with them, hence the one above.
    _exit(code);
  }
  return pid;
}

}  // namespace

bool RunJobs(std::size_t count, int width, const std::function<int(std::size_t)>& job,
             const std::function<void(std::size_t, const JobEnd&)>& done) {
  InstallSignalRelay();
  std::map<pid_t, Running> running;
  std::size_t next = 0;
  bool passedOn = false;
  while (next < count || !running.empty()) {
    const int signal = ReceivedSignal();
    if (signal != 0 && !passedOn) {
      for (const auto& entry : running) kill(entry.first, signal);
      passedOn = true;
    }
    while (signal == 0 && next < count && static_cast<int>(running.size()) < width) {
      int outputFd = -1, errorFd = -1;
      const pid_t pid = Start(next, job, outputFd, errorFd);
      // A failed fork is reported at once as 127, so it can come before jobs started earlier.
      if (pid < 0) {
        done(next, {127, ReadBack(outputFd), ReadBack(errorFd)});
      } else {
        running[pid] = {next, outputFd, errorFd};
      }
      ++next;
    }
    // After a signal next may stay below count for good.
    if (running.empty()) break;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      // Back to the top, where a signal noted meanwhile is passed on.
      if (errno == EINTR) continue;
      break;
    }
    const auto it = running.find(pid);
    if (it == running.end()) continue;
    const Running ended = it->second;
    // The pid is reaped and may be reused, so it must not be signalled later.
    running.erase(it);
    done(ended.index, {ExitCodeOf(status), ReadBack(ended.outputFd), ReadBack(ended.errorFd)});
  }
  return ReceivedSignal() == 0;
}

}  // namespace platform
