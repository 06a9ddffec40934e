// The terminating signals (every one of TerminatingSignals: SIGTERM, SIGHUP,
// SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM, ...) while a program waits for
// a child of its own (a launcher for the programs it starts, a menu for the
// viewer it runs). The waiting program must outlive them long enough to tidy
// up, and the child must get them too: while the relay is installed, the
// handler only notes the signal and passes it on to the child that runs at
// that moment, whose end then wakes the wait. The program then ends by the
// same signal itself (EndBySignal), after its own tidying. While the relay
// is installed, a write of the program's own past the file-size limit
// (SIGXFSZ) fails with EFBIG instead of ending it.
#pragma once

#include <sys/types.h>

namespace platform {

// Installs the relay's handlers, keeping the ones they replace. A signal
// that was ignored stays ignored (SIGHUP under nohup). Idempotent.
void InstallSignalRelay();
// Puts the handlers the relay replaced back; a signal noted stays noted.
void RemoveSignalRelay();
// The child that receives the signals from now on; 0 for none. A signal
// noted before is passed on at once.
void RelayTo(pid_t child);
// The first terminating signal received while the relay was installed, or 0.
int ReceivedSignal();
// Ends the process by sig with its default action.
[[noreturn]] void EndBySignal(int sig);

// Waits for child to end (through interruptions by signals) and returns its
// wait status; the relay is pointed at no child afterwards.
int WaitForChild(pid_t child);
// The exit code a shell would give for a wait status: the code, or 128 + signal.
int ExitCodeOf(int waitStatus);

}  // namespace platform
