// A terminating signal gives the console's display back and still ends the
// process by that signal; one ignored from the start stays ignored; a write
// past the file-size limit fails instead while the guard for it lives.
#include "platform/system/signals.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace platform {
namespace {

int restoreFd = -1;

// The console's restore as a handler may run it: one write.
void MarkRestored() {
  const char byte = 'R';
  [[maybe_unused]] ssize_t n = write(restoreFd, &byte, 1);
}

struct Outcome {
  int status = 0;
  bool restored = false;
};

// Raises sig in a child that installed the console's signals, sig ignored
// first when ignoredBefore; the child exits with 7 should it live on.
Outcome RaiseInChild(int sig, bool ignoredBefore) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    restoreFd = ends[1];
    if (ignoredBefore) signal(sig, SIG_IGN);
    InstallConsoleSignals(MarkRestored);
    raise(sig);
    _exit(7);
  }
  close(ends[1]);
  Outcome outcome;
  waitpid(child, &outcome.status, 0);
  char byte = 0;
  outcome.restored = read(ends[0], &byte, 1) == 1 && byte == 'R';
  close(ends[0]);
  return outcome;
}

TEST(Termination, SignalRestoresTheDisplayAndEndsTheProcessByIt) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    const Outcome outcome = RaiseInChild(sig, false);
    EXPECT_TRUE(WIFSIGNALED(outcome.status)) << sig;
    EXPECT_EQ(WIFSIGNALED(outcome.status) ? WTERMSIG(outcome.status) : 0, sig);
    EXPECT_TRUE(outcome.restored) << sig;
  }
}

TEST(Termination, ASignalIgnoredFromTheStartStaysIgnored) {
  const Outcome outcome = RaiseInChild(SIGHUP, true);
  EXPECT_TRUE(WIFEXITED(outcome.status));
  EXPECT_EQ(WIFEXITED(outcome.status) ? WEXITSTATUS(outcome.status) : 0, 7);
  EXPECT_FALSE(outcome.restored);
}

// In a child under a file-size limit of 4 bytes: a write past it fails with
// EFBIG while the guard lives (exit 0), and ends the child by SIGXFSZ as
// before once the guard is gone.
TEST(FileSizeLimit, AWritePastItFailsWhileTheGuardLivesAndEndsTheProcessAfter) {
  char folder[] = "/tmp/qel-fsize-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/f";
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_DUMPABLE, 0);  // SIGXFSZ dumps no core
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 4;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    {
      const FileSizeLimitFails guard;
      if (write(fd, "12345678", 8) != 4 || write(fd, "9", 1) != -1 || errno != EFBIG) _exit(3);
    }
    [[maybe_unused]] ssize_t n = write(fd, "9", 1);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  unlink(path.c_str());
  rmdir(folder);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

}  // namespace
}  // namespace platform
