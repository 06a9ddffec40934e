// Every signal handler of the programs, in one place. A terminating signal
// (SIGTERM, SIGHUP, SIGINT, and SIGQUIT and SIGABRT, which must not leave a
// raw terminal behind either) gives the terminal back, removes the files
// registered here and ends the process by that signal. The console's signals
// (a resize, a continue after a stop) only mark what happened and wake the
// console's wait for input; the console acts on them in its own time.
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

// Installs the console's handlers (once): SIGWINCH and SIGCONT, and SIGTSTP
// when stopKeys (keys raise signals, so Ctrl-Z stops the program, which
// first gives the terminal back). False when the wake-up pipe cannot be made.
bool InstallConsoleSignals(bool stopKeys);
// Ctrl-Z stops the program the plain way again (after the terminal is given back).
void RestoreStopDefault();
// Readable when a console signal arrived since the last DrainWakeUps.
int WakeUpDescriptor();
void DrainWakeUps();
// Whether the terminal was resized, or the program continued after a stop,
// since the last call; each call clears its mark.
bool TakeResized();
bool TakeContinued();
// True while a mark waits (without clearing it).
bool SignalPending();

}  // namespace platform
