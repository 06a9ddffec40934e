// A terminating signal gives the console's display back and still ends the
// process by that signal; one ignored from the start stays ignored.
#include "platform/system/signals.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

}  // namespace
}  // namespace platform
