// How a program shown in a window or a page ended, as its host hands it to
// main: the program's exit code, or the end its display brought about
// (DisplayEnded, caught only by the host that opened the display). Only the
// main turns that into the process's end, after everything has unwound: 130,
// as a shell reports Ctrl-C (a closed window too), or the terminating signal
// raised again.
#pragma once

#include "platform/pc/display_ended.hpp"
#include "platform/system/signal_relay.hpp"

namespace apps {

constexpr int kExitEndedByDisplay = 130;

struct DisplayRun {
  int exitCode = 0;
  int signal = 0;  // the terminating signal that ended the display; 0: none
};

// The run that the display ended.
inline DisplayRun EndedBy(const platform::DisplayEnded& ended) {
  return {kExitEndedByDisplay, ended.why == platform::DisplayEnded::Why::Signal ? ended.signal : 0};
}

// In main: the exit code to return, or the end by the signal.
inline int Finish(const DisplayRun& run) {
  if (run.signal != 0) platform::EndBySignal(run.signal);
  return run.exitCode;
}

}  // namespace apps
