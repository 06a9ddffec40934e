// qel's way from a disk argument to the running magazine: tell the disk's
// kind, copy its files into the private folder (checked against the limits),
// run the disk there with the runner of the display it is shown on (the
// terminal's programs, the whole disk in one process in a window, a site
// written for a page: hosts/), and remove the folder at the end, also when
// a terminating signal comes.
#pragma once

#include <string>

#include "launcher/disk_limits.hpp"
#include "launcher/private_folder.hpp"

namespace launcher {

// Exit code of qel for a disk it cannot read, a terminal too small for the
// intro (and for a wrong call).
constexpr int kExitUnreadableDisk = 2;
// Exit code of qel when the copy's first program cannot be started there
// (no terminal for it, a program or a folder that cannot be used).
constexpr int kExitNotStarted = 1;

// What runs a disk once its files are in the private folder.
class DiskRunner {
 public:
  virtual ~DiskRunner() = default;
  // Runs the copy in disk (the disk's root in folder); fromFolder tells that
  // the disk was a folder (whose own MAIN.TBC may run), not an image or an
  // archive. Returns qel's exit code.
  virtual int Run(PrivateFolder& folder, const std::string& disk, bool fromFolder) = 0;
};

// Runs the disk at path with runner; returns qel's exit code (the intro's or
// the menu's own, or kExitUnreadableDisk after a message on standard error).
// Ends the process by the signal when a terminating signal came.
int Launch(const std::string& path, DiskRunner& runner, const DiskLimits& limits = {});

// Writes the word for what path is (see texts.hpp) on standard output;
// returns 0 for a disk qel reads, else 1 (one it refuses, or no disk).
int ShowKind(const std::string& path);

}  // namespace launcher
