// IntroMain: the intro's whole sequence from the cleared screen to the
// hand-over to "MAIN.TBC", on any console.
#pragma once

#include <string>

#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "platform/pc/console.hpp"
#include "platform/system/program_outcome.hpp"

namespace intro {

// Runs the sequence: R.ASC and the colour tables, the opening screens, the
// seed, the hidden logo, the title panel, the waiting title screen and the
// closing, which hands over to MAIN.TBC through starter. Returns only after
// an error report, with exit code 1 and the explanation, or after a hand-over
// inside the process (the module in handedOverTo). directory is where the
// disk's files are looked up.
platform::ProgramOutcome IntroMain(platform::Console& console, RandomSource& random, ModuleStarter& starter,
                       const std::string& directory = ".");

}  // namespace intro
