// The signals that end a process by default and come from outside it: the
// ones a program must take its own way out for (give its display back,
// remove what it made) before it ends by the same signal. Left out are the
// faults of the program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS, SIGABRT), after which nothing of it can be trusted, and SIGXFSZ,
// the answer to a write of its own past the file-size limit, which a
// program rather sees as the write failing (EFBIG).
#pragma once

#include <vector>

namespace platform {

// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
// SIGVTALRM, SIGPROF, SIGIO, SIGXCPU, SIGPWR, SIGSTKFLT and the real-time
// signals, in that order.
const std::vector<int>& TerminatingSignals();

}  // namespace platform
