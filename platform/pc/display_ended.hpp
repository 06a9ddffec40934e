// The end of a program that its display brings about: the window closed,
// Ctrl-C where it stops the program at once (in a window or a page), a
// terminating signal. The console gives the display back and throws it;
// everything in between unwinds, each destructor tidying its own part (the
// launcher's private folder, the folder a session entered), up to the host
// that opened the display (in hosts/, or a main), which alone catches it.
// Its main then ends with 130, as a shell reports Ctrl-C, or by the signal.
// It is no std::exception, so nothing on the way takes it for a failure of
// its own.
#pragma once

namespace platform {

struct DisplayEnded {
  enum class Why {
    Closed,  // the window was closed
    Break,   // Ctrl-C while it stops the program
    Signal,  // a terminating signal
  };
  Why why = Why::Closed;
  int signal = 0;  // the signal's number, for Why::Signal
};

}  // namespace platform
