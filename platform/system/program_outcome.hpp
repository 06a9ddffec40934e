// How a program's run ends, told to whatever ran it. The programs of the
// disk (the intro, the viewer, the menu) also run inside another's process
// (a window, a web page), so none of them ends the process itself: a run
// that must end from deep inside throws a ProgramEnd once, catches it once at
// its own top and returns the outcome it carries. Only a main turns an
// outcome into the end of the process (ExitCodeAfter).
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The ways a process ends, as a run tells them: an exit code (with what went
// wrong), a terminating signal to end by, another program in its place.
struct ProgramOutcome {
  int exitCode = 0;          // 0 after a normal end; else the program's own code for what failed
  std::string explanation;   // after a failure: what went wrong, one plain line in UTF-8; else empty
  std::string handedOverTo;  // a hand-over inside the process: the program to run next in this one's place
  int signal = 0;            // a terminating signal that reached the run: its caller ends by it, display given back

  friend bool operator==(const ProgramOutcome&, const ProgramOutcome&) = default;
};

// A failure's outcome: its exit code and what went wrong.
inline ProgramOutcome Failure(int exitCode, std::string explanation) {
  ProgramOutcome outcome;
  outcome.exitCode = exitCode;
  outcome.explanation = std::move(explanation);
  return outcome;
}
// A hand-over's outcome: program is to run next, in this one's place.
inline ProgramOutcome HandOver(std::string program) {
  ProgramOutcome outcome;
  outcome.handedOverTo = std::move(program);
  return outcome;
}

// Thrown only to end a run; never leaves the run that threw it.
struct ProgramEnd {
  ProgramOutcome outcome;
};

// What a main does with its program's outcome once the display is given
// back: the explanation on standard error (after "program: " when program is
// not empty), then the end by the signal when there is one. Returns the exit
// code for main to return.
int ExitCodeAfter(const ProgramOutcome& outcome, std::string_view program);

}  // namespace platform
