// The check of an archive's copy against its listing, once a tool has
// unpacked it: every file the listing names is in the copy with its size,
// every folder it names is a folder, and the copy holds nothing more. Names
// are found by the disk's rule (exactly, else without regard to case), as
// the archive holds them (code page 437) or as lsar gives them (UTF-8); a
// name a tool wrote in other letters (lhasa writes MS-DOS names in small
// ones) gets the archive's own back, so every tool gives the same copy.
#pragma once

#include <string>
#include <vector>

#include "launcher/archive_entries.hpp"
#include "launcher/copy_result.hpp"
#include "launcher/disk_limits.hpp"

namespace launcher {

// Checks the copy in root against entries (which passed CheckArchiveEntries).
// Of a file listed more than once (without regard to case) the copy holds
// one: the tools differ in which. A file cut short on a full file system is
// NoRoom, any other difference Damaged, named by the entry's name.
CopyResult CheckCopyAgainstListing(const std::string& root, const std::vector<ArchiveEntry>& entries,
                                   const DiskLimits& limits);

}  // namespace launcher
