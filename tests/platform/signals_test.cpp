// Files registered for removal go when a terminating signal ends the process,
// and the process still ends by that signal; forgotten files stay.
#include "platform/system/signals.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

TEST(Termination, SignalRemovesRegisteredFilesAndEndsTheProcessByIt) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    test_support::ScratchDir scratch;
    const std::string kept = scratch.Write("kept", "");
    const std::string removed = scratch.Write("removed", "");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RemoveOnTermination(removed);
      RemoveOnTermination(kept);
      ForgetOnTermination(kept);
      raise(sig);
      _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, sig);
    EXPECT_FALSE(Exists(removed)) << sig;
    EXPECT_TRUE(Exists(kept)) << sig;
  }
}

}  // namespace
}  // namespace platform
