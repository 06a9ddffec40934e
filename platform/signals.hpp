// Every signal handler of the programs, in one place. A terminating signal
// (SIGTERM, SIGHUP, SIGINT, and SIGQUIT and SIGABRT, which must not leave a
// raw terminal behind either) gives the terminal back, removes the files
// registered here and ends the process by that signal. The console's signals
// (a resize, a stop asked for by job control, a continue after any stop)
// only mark what happened and wake the console's wait for input; the console
// acts on them in its own time, between frames, so no handler ever writes
// into the middle of one.
#pragma once

#include <string>

namespace platform {

// Installs the handlers of the terminating signals (once); a signal that is
// ignored when the program starts (SIGHUP under nohup) stays ignored.
void InstallTerminationHandlers();
// Registers path for removal on a terminating signal. At most a few paths.
void RemoveOnTermination(const std::string& path);
// Takes path off the list again (the owner removes it itself).
void ForgetOnTermination(const std::string& path);

// Installs the console's handlers (once): SIGWINCH, SIGCONT and SIGTSTP.
// False when the wake-up pipe cannot be made.
bool InstallConsoleSignals();
// SIGTSTP stops the program the plain way again (the terminal is given back
// and nobody is left to act on a mark).
void RestoreStopDefault();
// Stops the process now as SIGTSTP's default action does, and returns once
// it is continued (at once in an orphaned process group, where the system
// does not stop it). The caller gives the terminal back before and takes it
// again after.
void StopForJobControl();
// Readable when a console signal arrived since the last DrainWakeUps.
int WakeUpDescriptor();
void DrainWakeUps();
// Whether the terminal was resized, a stop was asked for, or the program
// continued after a stop, since the last call; each call clears its mark.
bool TakeResized();
bool TakeStopRequest();
bool TakeContinued();
// True while a mark waits (without clearing it).
bool SignalPending();

}  // namespace platform
