// Files removed on a terminating signal, and the handlers of those signals.
// The list is a small fixed array: a slot's path is written before the slot
// is marked used, so a handler only ever sees whole paths.
#include "platform/termination.hpp"

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/terminal_guard.hpp"

namespace platform {

namespace {

constexpr int kMaxPaths = 8;
constexpr size_t kMaxPathLength = 4096;

char paths[kMaxPaths][kMaxPathLength];
volatile sig_atomic_t pathUsed[kMaxPaths];

// SIGQUIT and SIGABRT are not asked for, but they too must not leave a raw terminal behind.
constexpr int kTerminatingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT};

void OnTerminatingSignal(int sig) {
  LeaveTerminalNow();
  for (int i = 0; i < kMaxPaths; ++i) {
    if (pathUsed[i]) unlink(paths[i]);
  }
  // End by the same signal: the default action, delivered when this handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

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

void RemoveOnTermination(const std::string& path) {
  InstallTerminationHandlers();
  if (path.empty() || path.size() >= kMaxPathLength) return;
  for (int i = 0; i < kMaxPaths; ++i) {
    if (pathUsed[i] && path == paths[i]) return;
  }
  for (int i = 0; i < kMaxPaths; ++i) {
    if (pathUsed[i]) continue;
    std::memcpy(paths[i], path.c_str(), path.size() + 1);
    pathUsed[i] = 1;
    return;
  }
}

void ForgetOnTermination(const std::string& path) {
  for (int i = 0; i < kMaxPaths; ++i) {
    if (pathUsed[i] && path == paths[i]) pathUsed[i] = 0;
  }
}

}  // namespace platform
