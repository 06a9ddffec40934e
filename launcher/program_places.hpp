// Where qel finds the programs it starts and the sample disk, always seen
// from its own executable (platform ExecutableDirectory), never from the build:
// installed, qel stands in bin/ with tavrex, the intro, the menu, the
// window program and the site writer in libexec/qel/ and the disk in share/qel/disk/ (the paths from bin/ are
// given by the build); in the build folder, where the programs stand side by
// side, the disk is share/qel/disk beside them.
#pragma once

#include <optional>
#include <string>

namespace launcher {

struct ProgramPlaces {
  std::string intro;        // the intro program
  std::string menu;         // the disk menu, qel-menu
  std::string tavrexDir;    // the folder that holds tavrex
  std::string sampleDisk;   // the disk qel runs without an argument
  std::string window;       // the window program, qel-window; empty in a build without it
  std::string web;          // the site writer of qel --web, qel-web; empty in a build without it
};

// The places for an executable in ownDir; libexecFromBin and diskFromBin are
// the installed paths relative to bin/. Nothing (and a reason) when a
// program is missing from both layouts.
std::optional<ProgramPlaces> FindPlaces(const std::string& ownDir, const std::string& libexecFromBin,
                                        const std::string& diskFromBin, std::string& missing);

}  // namespace launcher
