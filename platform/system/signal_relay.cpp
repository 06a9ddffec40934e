// The relay's state is two sig_atomic_t values, read and written by the
// handler with async-signal-safe calls only (kill).
#include "platform/system/signal_relay.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {

namespace {

constexpr int kRelayedSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof kRelayedSignals / sizeof kRelayedSignals[0];

volatile sig_atomic_t received = 0;
volatile sig_atomic_t currentChild = 0;
bool installed = false;
struct sigaction replaced[kSignalCount];

void OnTerminatingSignal(int sig) {
  if (received == 0) received = sig;
  const pid_t child = currentChild;
  if (child > 0) kill(child, sig);
}

}  // namespace

void InstallSignalRelay() {
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait is interrupted and looks again
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kRelayedSignals[i], nullptr, &replaced[i]);
    if (replaced[i].sa_handler == SIG_IGN) continue;
    sigaction(kRelayedSignals[i], &action, nullptr);
  }
}

void RemoveSignalRelay() {
  if (!installed) return;
  installed = false;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kRelayedSignals[i], &replaced[i], nullptr);
}

void RelayTo(pid_t child) {
  currentChild = child;
  const int sig = received;
  if (child > 0 && sig != 0) kill(child, sig);
}

int ReceivedSignal() { return received; }

void EndBySignal(int sig) {
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);  // only when the signal could not end the process
}

int WaitForChild(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 0;
      break;
    }
  }
  RelayTo(0);
  return status;
}

int ExitCodeOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return 1;
}

}  // namespace platform
