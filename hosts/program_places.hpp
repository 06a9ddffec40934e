// Where qel and tavrex find the programs they start and the sample disk,
// always seen from their own executable (platform ExecutableDirectory), never
// from the build: installed, qel and tavrex stand in bin/ with the intro, the
// menu, the window program and the site writer in libexec/qel/ and the disk
// in share/qel/disk/ (the paths from bin/ are given by the build); in the
// build folder, where the programs stand side by side, the disk is
// share/qel/disk beside them.
#pragma once

#include <optional>
#include <string>

namespace hosts {

struct ProgramPlaces {
  std::string intro;       // the intro program
  std::string menu;        // the disk menu, qel-menu
  std::string tavrexDir;   // the folder that holds tavrex
  std::string sampleDisk;  // the disk qel runs without an argument
  std::string window;      // the window program, qel-window; empty in a build without it
  std::string web;         // the site writer of qel --web, qel-web; empty in a build without it
};

// The places for an executable in ownDir; libexecFromBin and diskFromBin are
// the installed paths relative to bin/. Nothing (and the first program
// missing) when the intro or the menu is missing from both layouts.
std::optional<ProgramPlaces> FindPlaces(const std::string& ownDir, const std::string& libexecFromBin,
                                        const std::string& diskFromBin, std::string& missing);
// The same for the running program, with the installed paths of this build.
std::optional<ProgramPlaces> FindOwnPlaces(std::string& missing);

// The window program for the running program: installed beside the other
// programs, else in the same folder; empty in a build without it.
std::string FindWindowProgram();

}  // namespace hosts
