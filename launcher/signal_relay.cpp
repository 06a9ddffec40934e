// The relay's state is two sig_atomic_t values, read and written by the
// handler with async-signal-safe calls only (kill).
#include "launcher/signal_relay.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace launcher {

namespace {

constexpr int kRelayedSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile sig_atomic_t received = 0;
volatile sig_atomic_t currentChild = 0;

void OnTerminatingSignal(int sig) {
  if (received == 0) received = sig;
  const pid_t child = currentChild;
  if (child > 0) kill(child, sig);
}

}  // namespace

void InstallSignalRelay() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait is interrupted and looks again
  for (int sig : kRelayedSignals) {
    struct sigaction previous {};
    sigaction(sig, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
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

}  // namespace launcher
