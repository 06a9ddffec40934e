// IntroMain: the intro's whole sequence from the cleared screen to the
// hand-over to "MAIN.TBC", on any console.
#pragma once

#include <string>

#include "intro/program_end.hpp"
#include "intro/random_source.hpp"
#include "platform/console.hpp"

namespace intro {

// Runs the sequence: R.ASC and the colour tables, the opening screens, the
// seed, the hidden logo, the title panel, the waiting title screen and the
// closing. Returns how it ended: the module to execute (with the screen left
// as it stands), or exit code 1 after an error report. directory is where the
// disk's files are looked up.
IntroOutcome IntroMain(platform::Console& console, RandomSource& random, const std::string& directory = ".");

}  // namespace intro
