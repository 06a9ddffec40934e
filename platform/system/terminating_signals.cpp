// The list is made once: the real-time signals' numbers are only known at
// run time (the C library keeps the first few for itself).
#include "platform/system/terminating_signals.hpp"

#include <csignal>

namespace platform {

const std::vector<int>& TerminatingSignals() {
  static const std::vector<int> signals = [] {
    std::vector<int> list = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGPIPE, SIGALRM,  SIGUSR1,
                             SIGUSR2, SIGVTALRM, SIGPROF, SIGIO,   SIGXCPU, SIGPWR,   SIGSTKFLT};
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) list.push_back(sig);
    return list;
  }();
  return signals;
}

}  // namespace platform
