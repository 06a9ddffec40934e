// How a run of the intro ends. The program never returns from its sequence:
// it ends in an error report or in the hand-over to the menu module. Both are
// modelled as a ProgramEnd thrown by StopWithError and StartModule and caught
// once, at the top of IntroMain, which turns it into an IntroOutcome for main.
#pragma once

#include <string>

namespace intro {

struct IntroOutcome {
  int exitCode = 0;            // 1 after an error report
  std::string modulePath;      // the program to execute in the intro's place; empty after an error
  bool displayTooSmall = false;  // the error report came from a position off a too-small display
};

// Thrown only to end the program; never caught below IntroMain.
struct ProgramEnd {
  IntroOutcome outcome;
};

}  // namespace intro
