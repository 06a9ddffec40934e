// The terminating signals (SIGTERM, SIGHUP, SIGINT) while qel runs. qel must
// outlive them long enough to remove its private folder, so their handler
// only notes the signal and passes it on to the child that runs at that
// moment (the intro, the menu, or a tool that reads the disk), whose end then
// wakes qel's wait. qel cleans up and ends by the same signal itself.
#pragma once

#include <sys/types.h>

namespace launcher {

// Installs the handlers (once). A signal that was ignored when qel started
// (SIGHUP under nohup) stays ignored.
void InstallSignalRelay();
// The child that receives the signals from now on; 0 for none. A signal
// noted before is passed on at once.
void RelayTo(pid_t child);
// The first terminating signal received, or 0.
int ReceivedSignal();
// Ends the process by sig with its default action.
[[noreturn]] void EndBySignal(int sig);

// Waits for child to end (through interruptions by signals) and returns its
// wait status; the relay is pointed at no child afterwards.
int WaitForChild(pid_t child);
// The exit code a shell would give for a wait status: the code, or 128 + signal.
int ExitCodeOf(int waitStatus);

}  // namespace launcher
