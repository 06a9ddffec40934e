// The signal handlers. The console's marks are sig_atomic_t flags and one
// byte written to a non-blocking self-pipe; only the terminating handler
// writes to the display, through the restore the console registered.
#include "platform/system/signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/system/terminating_signals.hpp"

namespace platform {

namespace {

// Besides the signals from outside (TerminatingSignals), every other whose
// default ends the process gives the display back too: an abort, a write
// past the file-size limit in a program that does not ignore it, and a
// crash, whose signal is taken only where nobody else handles it (a
// sanitizer's report comes first).
constexpr int kOwnEnds[] = {SIGABRT, SIGXFSZ};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
constexpr int kMostTiedGroups = 4;

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t continued = 0;
int selfPipe[2] = {-1, -1};
// The console's async-signal-safe restore of its display; null until one registers.
void (*volatile displayRestore)() = nullptr;
volatile sig_atomic_t tiedGroups[kMostTiedGroups] = {};

void RestoreDisplay() {
  if (auto restore = displayRestore) restore();
}

void EndTiedGroups() {
  for (const auto& group : tiedGroups) {
    if (group > 0) kill(-static_cast<pid_t>(group), SIGTERM);
  }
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

void LeaveAtExit() {
  RestoreDisplay();
  EndTiedGroups();
}

void OnTerminatingSignal(int sig) {
  RestoreDisplay();
  EndTiedGroups();
  // End by the same signal: the default action, delivered when this handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
}

// Takes sig unless it is ignored (SIGHUP under nohup stays ignored) or, for
// a crash's signal, handled by someone else already.
void TakeTerminating(int sig, const struct sigaction& action, bool crash) {
  struct sigaction previous {};
  sigaction(sig, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN || (crash && previous.sa_handler != SIG_DFL)) return;
  sigaction(sig, &action, nullptr);
}

void InstallTerminationHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  // One terminating handler at a time: the others wait for its end.
  sigfillset(&action.sa_mask);
  for (int sig : TerminatingSignals()) TakeTerminating(sig, action, false);
  for (int sig : kOwnEnds) TakeTerminating(sig, action, false);
  for (int sig : kCrashSignals) TakeTerminating(sig, action, true);
}

void RegisterAtExit() {
  static bool registered = false;
  if (!registered) registered = std::atexit(LeaveAtExit) == 0;
}

}  // namespace

bool InstallConsoleSignals(void (*restore)()) {
  displayRestore = restore;
  InstallTerminationHandlers();
  if (!OpenSelfPipe()) return false;
  RegisterAtExit();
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

bool TieGroupToLife(pid_t group) {
  InstallTerminationHandlers();
  RegisterAtExit();
  for (auto& slot : tiedGroups) {
    if (slot == 0) {
      slot = group;
      return true;
    }
  }
  return false;
}

void UntieGroup(pid_t group) {
  for (auto& slot : tiedGroups) {
    if (slot == group) slot = 0;
  }
}

FileSizeLimitFails::FileSizeLimitFails() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before_);
}

FileSizeLimitFails::~FileSizeLimitFails() { sigaction(SIGXFSZ, &before_, nullptr); }

}  // namespace platform
