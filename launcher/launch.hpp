// qel's way from a disk argument to the running magazine: tell the disk's
// kind, copy its files into the private folder (checked against the limits),
// choose the program the intro hands over to, run the intro there (or the
// menu at once, on a disk without the intro's files), and remove the folder
// at the end, also when a terminating signal comes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "launcher/disk_limits.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/program_places.hpp"

namespace launcher {

// Exit code of qel for a disk it cannot read (and for a wrong call).
constexpr int kExitUnreadableDisk = 2;

// Runs the disk at path; returns qel's exit code (the intro's or the menu's
// own, or kExitUnreadableDisk after a message on standard error). Ends the
// process by the signal when a terminating signal came.
int Launch(const std::string& path, const ProgramPlaces& places, const DiskLimits& limits = {});

// A disk read into a private folder of its own, with what it was.
struct DiskCopy {
  PrivateFolder folder;  // the disk's files in folder.DiskPath()
  bool fromFolder;       // the disk was a folder (not an image or an archive)
};

// Reads the disk at path into a new private folder, with Launch's limits and
// refusals; nothing, after the message on standard error, when it cannot.
// Ends the process by the signal when a terminating signal came (the
// folder removed first); the signal relay must be installed.
std::optional<DiskCopy> CopyDisk(const std::string& path, const DiskLimits& limits = {});

// Writes the word for what path is (see texts.hpp) on standard output;
// returns 0 for anything qel takes as a disk (or explains), else 1.
int ShowKind(const std::string& path);

// text with %1 and %2 replaced, as written after "qel: ".
std::string FillIn(std::string_view text, std::string_view first = {}, std::string_view second = {});
// Writes "qel: " and the filled-in text on standard error.
void Report(std::string_view text, std::string_view first = {}, std::string_view second = {});

}  // namespace launcher
