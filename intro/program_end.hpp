// How a run of the intro ends. The program never returns from its sequence:
// it ends in an error report or in the hand-over to the menu module, which
// replaces the program. An error report is modelled as a ProgramEnd thrown by
// StopWithError and caught once, at the top of IntroMain, which turns it into
// an IntroOutcome for main.
#pragma once

#include <string>

namespace intro {

struct IntroOutcome {
  int exitCode = 0;         // 1 after an error report; 0 after a hand-over in the same process
  std::string explanation;  // after an error report: what went wrong, one plain Dutch line
  std::string handedOverTo; // the module's path after a hand-over in the same process, else empty
};

// Thrown only to end the program; never caught below IntroMain.
struct ProgramEnd {
  IntroOutcome outcome;
};

}  // namespace intro
