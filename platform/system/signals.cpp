// The signal handlers. The console's marks are sig_atomic_t flags and one
// byte written to a non-blocking self-pipe; only the terminating handler
// writes to the display, through the restore the console registered.
#include "platform/system/signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {

namespace {

// SIGQUIT and SIGABRT are not asked for, but they too must not leave a raw terminal behind.
constexpr int kTerminatingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT};

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t continued = 0;
int selfPipe[2] = {-1, -1};
// The console's async-signal-safe restore of its display; null until one registers.
void (*volatile displayRestore)() = nullptr;

void RestoreDisplay() {
  if (auto restore = displayRestore) restore();
}

void WakeUp() {
  const int savedErrno = errno;
  if (selfPipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(selfPipe[1], &byte, 1);
  }
  errno = savedErrno;
}

void OnResize(int) {
  resized = 1;
  WakeUp();
}

void OnStop(int) {
  stopRequested = 1;
  WakeUp();
}

// Also after a SIGSTOP, which no handler sees: the terminal's modes and
// screen may have been changed meanwhile.
void OnContinue(int) {
  continued = 1;
  WakeUp();
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, nullptr);
}

bool OpenSelfPipe() {
  if (selfPipe[0] >= 0) return true;
  if (pipe(selfPipe) != 0) return false;
  for (int fd : selfPipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

void LeaveAtExit() { RestoreDisplay(); }

void OnTerminatingSignal(int sig) {
  RestoreDisplay();
  // End by the same signal: the default action, delivered when this handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
}

void InstallTerminationHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : kTerminatingSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kTerminatingSignals) {
    struct sigaction previous {};
    sigaction(sig, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup stays ignored
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace

bool InstallConsoleSignals(void (*restore)()) {
  displayRestore = restore;
  InstallTerminationHandlers();
  if (!OpenSelfPipe()) return false;
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(LeaveAtExit) == 0;
  Install(SIGWINCH, OnResize);
  Install(SIGCONT, OnContinue);
  MarkStops(true);
  return true;
}

void MarkStops(bool mark) {
  if (mark) {
    Install(SIGTSTP, OnStop);
  } else {
    signal(SIGTSTP, SIG_DFL);
  }
}

void StopForJobControl() {
  // Blocked while the default comes back, so a second SIGTSTP meanwhile
  // makes one stop with this one, not a second after the continue.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &set, &previous);
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);  // stops here until SIGCONT
  sigdelset(&previous, SIGTSTP);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

int WakeUpDescriptor() { return selfPipe[0]; }

void DrainWakeUps() {
  char drain[64];
  while (selfPipe[0] >= 0 && read(selfPipe[0], drain, sizeof drain) > 0) {
  }
}

bool TakeResized() {
  const bool was = resized != 0;
  resized = 0;
  return was;
}

bool TakeStopRequest() {
  const bool was = stopRequested != 0;
  stopRequested = 0;
  return was;
}

bool TakeContinued() {
  const bool was = continued != 0;
  continued = 0;
  return was;
}

bool SignalPending() { return resized != 0 || stopRequested != 0 || continued != 0; }

}  // namespace platform
