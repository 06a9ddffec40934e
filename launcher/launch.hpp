// qel's way from a disk argument to the running magazine: tell the disk's
// kind, copy its files into the private folder (checked against the limits),
// run the disk there, and remove the folder at the end, also when a
// terminating signal comes. On a terminal the run chooses the program the
// intro hands over to and starts the intro (or the menu at once, on a disk
// without the intro's files) as programs; a runner of its own runs the
// whole disk in one process (a window).
#pragma once

#include <string>
#include <string_view>

#include "launcher/disk_limits.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/program_places.hpp"

namespace launcher {

// Exit code of qel for a disk it cannot read (and for a wrong call).
constexpr int kExitUnreadableDisk = 2;

// What runs a disk once its files are in the private folder.
class DiskRunner {
 public:
  virtual ~DiskRunner() = default;
  // Runs the copy in folder.DiskPath(); fromFolder tells that the disk was a
  // folder (whose own MAIN.TBC may run), not an image or a ZIP. Returns
  // qel's exit code.
  virtual int Run(PrivateFolder& folder, bool fromFolder) = 0;
};

// The terminal's runner: the intro (or the menu) started on the terminal in
// the private copy, handing over to the disk's own MAIN.TBC where it is a
// program of this machine, else to qel-menu in its place.
class ProgramRunner final : public DiskRunner {
 public:
  explicit ProgramRunner(const ProgramPlaces& places) : places_(places) {}
  int Run(PrivateFolder& folder, bool fromFolder) override;

 private:
  const ProgramPlaces& places_;
};

// Runs the disk at path with runner; returns qel's exit code (the intro's
// or the menu's own, or kExitUnreadableDisk after a message on standard
// error). Ends the process by the signal when a terminating signal came.
int Launch(const std::string& path, DiskRunner& runner, const DiskLimits& limits = {});
// The same on the terminal (ProgramRunner).
int Launch(const std::string& path, const ProgramPlaces& places, const DiskLimits& limits = {});

// Writes the word for what path is (see texts.hpp) on standard output;
// returns 0 for anything qel takes as a disk (or explains), else 1.
int ShowKind(const std::string& path);

// text with %1 and %2 replaced, as written after "qel: ".
std::string FillIn(std::string_view text, std::string_view first = {}, std::string_view second = {});
// Writes "qel: " and the filled-in text on standard error.
void Report(std::string_view text, std::string_view first = {}, std::string_view second = {});

}  // namespace launcher
