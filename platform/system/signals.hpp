// Every signal handler of the programs, in one place. A terminating signal
// (every signal whose default action ends the process: SIGTERM, SIGHUP,
// SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, the real-time signals, a crash
// ...) gives the display back, ends the process groups tied to this process
// and ends the process by that signal. The console's signals
// (a resize, a stop asked for by job control, a continue after any stop)
// only mark what happened and wake the console's wait for input; the console
// acts on them in its own time, between frames, so no handler ever writes
// into the middle of one.
#pragma once

#include <signal.h>
#include <sys/types.h>

namespace platform {

// Installs the console's handlers (once): SIGWINCH, SIGCONT, and SIGTSTP
// marking, and those of the terminating signals, of which one that is
// ignored when the program starts (SIGHUP under nohup) stays ignored;
// restore (async-signal-safe) gives the console's display back at a
// terminating signal and at exit. False when the wake-up pipe cannot be made.
bool InstallConsoleSignals(void (*restore)());
// true: SIGTSTP only marks a stop request (while the console holds the
// terminal and must give it back first); false: it stops the program at once
// as it always would (the terminal is given back, to the end or to another
// program, which then stops with it).
void MarkStops(bool mark);
// Stops the process now as SIGTSTP does, and returns once it is continued
// (at once in an orphaned process group, where the system does not stop
// it). SIGTSTP stops at once afterwards; the caller gives the terminal back
// before and takes it again, and marks stops again, after.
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

// A process group started by this process (a print job) that must not
// outlive it: SIGTERM goes to it when this process ends by exit or by a
// terminating signal, until it is untied. A few at a time; false when no
// room is left.
bool TieGroupToLife(pid_t group);
void UntieGroup(pid_t group);

// While it lives, a write past the file-size limit (ulimit -f) fails with
// EFBIG instead of ending the process by SIGXFSZ, so the writer reports it
// (the viewer's backing file: "Disk Write Protected") with the display
// given back as usual; what SIGXFSZ did before comes back at its end.
class FileSizeLimitFails {
 public:
  FileSizeLimitFails();
  ~FileSizeLimitFails();
  FileSizeLimitFails(const FileSizeLimitFails&) = delete;
  FileSizeLimitFails& operator=(const FileSizeLimitFails&) = delete;

 private:
  struct sigaction before_ {};
};

}  // namespace platform
