// qel's way from a disk argument to the running magazine: tell the disk's
// kind, copy its files into the private folder (checked against the limits),
// run the disk there, and remove the folder at the end, also when a
// terminating signal comes. On a terminal the run chooses the program the
// intro hands over to, sees that the terminal is large enough for the intro
// and starts the intro (or the menu at once, on a disk without the intro's
// files) as programs; a program that dies by a signal leaves the terminal's
// modes as qel found them. A runner of its own runs the whole disk in one
// process (a window).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "launcher/disk_limits.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/program_places.hpp"

namespace launcher {

// Exit code of qel for a disk it cannot read, a terminal too small for the
// intro (and for a wrong call).
constexpr int kExitUnreadableDisk = 2;
// Exit code of qel when the copy's first program cannot be started there
// (no terminal for it, a program or a folder that cannot be used).
constexpr int kExitNotStarted = 1;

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

// What runs a disk once its files are in the private folder.
class DiskRunner {
 public:
  virtual ~DiskRunner() = default;
  // Runs the copy in disk (the disk's root in folder); fromFolder tells that
  // the disk was a folder (whose own MAIN.TBC may run), not an image or an
  // archive. Returns qel's exit code.
  virtual int Run(PrivateFolder& folder, const std::string& disk, bool fromFolder) = 0;
};

// The terminal's runner: the intro (or the menu) started on the terminal in
// the private copy, handing over to the disk's own MAIN.TBC where it is a
// program of this machine, else to qel-menu in its place.
class ProgramRunner final : public DiskRunner {
 public:
  ProgramRunner(const ProgramPlaces& places, const LaunchSettings& settings) : places_(places), settings_(settings) {}
  int Run(PrivateFolder& folder, const std::string& disk, bool fromFolder) override;

 private:
  const ProgramPlaces& places_;
  const LaunchSettings& settings_;
};

// Runs the disk at path with runner; returns qel's exit code (the intro's or
// the menu's own, or kExitUnreadableDisk after a message on standard error).
// Ends the process by the signal when a terminating signal came.
int Launch(const std::string& path, DiskRunner& runner, const DiskLimits& limits = {});
// The same on the terminal (ProgramRunner).
int Launch(const std::string& path, const ProgramPlaces& places, const LaunchSettings& settings = {});

// Writes the word for what path is (see texts.hpp) on standard output;
// returns 0 for a disk qel reads, else 1 (one it refuses, or no disk).
int ShowKind(const std::string& path);

}  // namespace launcher
