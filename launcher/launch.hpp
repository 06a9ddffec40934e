// qel's way from a disk argument to the running magazine: tell the disk's
// kind, copy its files into the private folder (checked against the limits),
// choose the program the intro hands over to, see that the terminal is large
// enough for the intro, run the intro there (or the menu at once, on a disk
// without the intro's files), and remove the folder at the end, also when a
// terminating signal comes. A program that dies by a signal leaves the
// terminal's modes as qel found them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "launcher/disk_limits.hpp"
#include "launcher/program_places.hpp"

namespace launcher {

// Exit code of qel for a disk it cannot read, a terminal too small for the
// intro (and for a wrong call).
constexpr int kExitUnreadableDisk = 2;

// The terminal as the intro would find it: its size once asked to grow, and
// the size the intro needs.
struct TerminalFit {
  int rows = 0;
  int columns = 0;
  int neededRows = 0;
  int neededColumns = 0;
  bool Fits() const { return rows >= neededRows && columns >= neededColumns; }
};

struct LaunchSettings {
  DiskLimits limits;
  // Looks at qel's terminal for the intro (the launcher opens no console);
  // nothing when its size cannot be told. Empty: the size is not checked.
  std::function<std::optional<TerminalFit>()> checkTerminal;
};

// Runs the disk at path; returns qel's exit code (the intro's or the menu's
// own, or kExitUnreadableDisk after a message on standard error). Ends the
// process by the signal when a terminating signal came.
int Launch(const std::string& path, const ProgramPlaces& places, const LaunchSettings& settings = {});

// Writes the word for what path is (see texts.hpp) on standard output;
// returns 0 for a disk qel reads, else 1 (one it refuses, or no disk).
int ShowKind(const std::string& path);

}  // namespace launcher
