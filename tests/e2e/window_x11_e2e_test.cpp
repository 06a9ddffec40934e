// The window's programs on a real X server (run under Xvfb), as a script
// and a file manager start them: a font that cannot serve is told in a
// message box, which waits for its OK, only when no terminal is on standard
// input, output or error; with a terminal on any of them it is a line on
// standard error and exit code 2 at once, so a script never waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/support/run_process.hpp"

namespace {

// tavrex --window with a font that is missing, its standard input from
// stdinFd, standard output and error to errorFd.
pid_t StartWithAMissingFont(int stdinFd, int errorFd) {
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(stdinFd, STDIN_FILENO);
    dup2(errorFd, STDOUT_FILENO);
    dup2(errorFd, STDERR_FILENO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_VIDEODRIVER");
    execl(TAVREX_EXE, "tavrex", "--window", "--font", "/geen/lettertype.psf", SAMPLE_DISK "/KLOK.TXT",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits up to ms for pid to end; its wait status, or -1 when it still runs.
int WaitUpTo(pid_t pid, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

TEST(WindowUnderX, AFontErrorWaitsInABoxOnlyWithoutAnyTerminal) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under Xvfb (xvfb-run)";
  // A terminal on standard input alone, as a script in a terminal has with its output taken.
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  int error[2];
  ASSERT_EQ(pipe(error), 0);
  const pid_t scripted = StartWithAMissingFont(slave, error[1]);
  close(error[1]);
  const int status = WaitUpTo(scripted, 20000);
  if (status == -1) kill(scripted, SIGKILL), waitpid(scripted, nullptr, 0);
  ASSERT_NE(status, -1) << "it waited, for a box nobody asked for";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
  EXPECT_NE(ReadAll(error[0]).find("tavrex: het lettertype /geen/lettertype.psf ontbreekt"), std::string::npos);
  close(error[0]);
  close(master);
  close(slave);

  // No terminal anywhere, as from a file manager: the box stands until its OK.
  const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t fromFileManager = StartWithAMissingFont(nothing, nothing);
  close(nothing);
  bool boxShown = false;
  for (int attempt = 0; attempt < 100 && !boxShown; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    boxShown = test_support::RunProcess({"xwininfo", "-name", "tavrex"}).exitCode == 0;
  }
  EXPECT_TRUE(boxShown) << "no window called tavrex";
  EXPECT_EQ(WaitUpTo(fromFileManager, 200), -1) << "it ended without waiting for the box's OK";
  kill(fromFileManager, SIGKILL);
  waitpid(fromFileManager, nullptr, 0);
}

}  // namespace
