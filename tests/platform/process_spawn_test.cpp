// Starting programs both ways: through posix_spawn and forked for a child
// that dies with its parent. Both set the child up alike (descriptors,
// folder, process group, environment) and tell a program that cannot be
// started by -1 and its errno; the forked one is also ended by the kernel
// when its parent dies.
#include "platform/system/process_spawn.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

int ExitStatus(pid_t pid) {
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Spawn : public ::testing::TestWithParam<bool> {
 protected:
  SpawnRequest Request(std::vector<std::string> argv) {
    SpawnRequest request(argv[0], argv);
    if (GetParam()) request.DiesWithParent();
    return request;
  }
  test_support::ScratchDir scratch;
};

TEST_P(Spawn, TheChildGetsItsDescriptorsFolderGroupAndEnvironment) {
  const std::string script =
      "pwd; echo \"$GREETING\"; set -- $(cat /proc/$$/stat); [ \"$5\" = $$ ] && echo own group; cat; "
      "[ -e /proc/$$/fd/5 ] || echo no fd 5";
  const int input = open(scratch.Write("in", "from the input\n").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(dup2(input, 5), 5);  // open in this process, closed in the child
  const pid_t pid = Request({"/bin/sh", "-c", script})
                        .Environment({"GREETING=hello", "PATH=/usr/bin:/bin"})
                        .WorkDir(scratch.Path())
                        .Dup(input, STDIN_FILENO)
                        .Open(STDOUT_FILENO, scratch.File("out"), O_WRONLY | O_CREAT | O_TRUNC)
                        .CloseAbove(STDERR_FILENO)
                        .OwnProcessGroup()
                        .DefaultSignals()
                        .Start();
  close(5);
  close(input);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(ExitStatus(pid), 0);
  EXPECT_EQ(scratch.Read("out"), scratch.Path() + "\nhello\nown group\nfrom the input\nno fd 5\n");
}

TEST_P(Spawn, AProgramThatCannotStartIsMinusOneWithItsErrno) {
  errno = 0;
  EXPECT_EQ(Request({scratch.File("geen-programma")}).Start(), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(Request({"/bin/true"}).WorkDir(scratch.File("geen-map")).Start(), -1);
  EXPECT_EQ(errno, ENOENT);
}

INSTANTIATE_TEST_SUITE_P(BothWays, Spawn, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Forked" : "PosixSpawn"; });

// A go-between starts the child and is killed: the child goes with it.
TEST(SpawnDiesWithParent, TheKernelEndsTheChildWhenItsParentDies) {
  test_support::ScratchDir scratch;
  const pid_t between = fork();
  if (between == 0) {
    const pid_t child = SpawnRequest("/bin/sleep", {"sleep", "999"}).DiesWithParent().Start();
    std::ofstream(scratch.File("child")) << child << "\n";
    pause();
    _exit(0);
  }
  pid_t child = 0;
  for (int i = 0; i < 2000 && child <= 0; ++i) {
    std::ifstream(scratch.File("child")) >> child;
    if (child <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GT(child, 0);
  kill(between, SIGKILL);
  waitpid(between, nullptr, 0);
  bool gone = false;
  for (int i = 0; i < 2000 && !gone; ++i) {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string line;
    gone = !std::getline(stat, line) || line.substr(line.rfind(')') + 2, 1) == "Z";
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(gone);
  if (!gone) kill(child, SIGKILL);
}

}  // namespace
}  // namespace platform
