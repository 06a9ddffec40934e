// The outcome of a run that its window or page ended (DisplayEnded, caught
// only by the host that opened the display, once everything in between has
// unwound): exit code 130, as a shell reports Ctrl-C (a closed window too),
// and the terminating signal to end by, if that was it. Only a main turns
// it into the process's end (ExitCodeAfter).
#pragma once

#include "platform/pc/display_ended.hpp"
#include "platform/system/program_outcome.hpp"

namespace hosts {

constexpr int kExitEndedByDisplay = 130;

inline platform::ProgramOutcome EndedByDisplay(const platform::DisplayEnded& ended) {
  platform::ProgramOutcome outcome;
  outcome.exitCode = kExitEndedByDisplay;
  if (ended.why == platform::DisplayEnded::Why::Signal) outcome.signal = ended.signal;
  return outcome;
}

}  // namespace hosts
