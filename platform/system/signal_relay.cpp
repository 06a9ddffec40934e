// The relay's state is two sig_atomic_t values, read and written by the
// handler with async-signal-safe calls only (kill).
#include "platform/system/signal_relay.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/system/terminating_signals.hpp"

namespace platform {

namespace {

volatile sig_atomic_t received = 0;
volatile sig_atomic_t currentChild = 0;
bool installed = false;
struct sigaction replaced[NSIG];

void OnTerminatingSignal(int sig) {
  if (received == 0) received = sig;
  const pid_t child = currentChild;
  if (child > 0) kill(child, sig);
}

// Nothing to do: with a handler in place, a write past the file-size limit
// fails with EFBIG instead of ending the process. A child gets the default
// action back when it starts (a handler is never inherited across exec).
void OnFileTooLarge(int) {}

void Replace(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait is interrupted and looks again
  sigaction(sig, nullptr, &replaced[sig]);
  if (replaced[sig].sa_handler == SIG_IGN) return;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallSignalRelay() {
  if (installed) return;
  installed = true;
  for (int sig : TerminatingSignals()) Replace(sig, OnTerminatingSignal);
  Replace(SIGXFSZ, OnFileTooLarge);
}

void RemoveSignalRelay() {
  if (!installed) return;
  installed = false;
  for (int sig : TerminatingSignals()) sigaction(sig, &replaced[sig], nullptr);
  sigaction(SIGXFSZ, &replaced[SIGXFSZ], nullptr);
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
