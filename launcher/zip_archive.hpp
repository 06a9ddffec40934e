// Taking the files out of a ZIP archive with Info-ZIP's unzip, which still
// decodes the Shrink and Implode methods of the archivers of 1989-1993 (no
// ZIP reader of our own). The archive is listed first (unzip -Z) and refused
// as a whole when its entries fail CheckArchiveEntries; only then is it
// unpacked, never overwriting a file, and what came out is checked against
// what the listing promised.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/archive_entries.hpp"

namespace launcher {

// The entries of a short-format listing (unzip -Z -s), names as unzip shows
// them (control characters as "^J" and the like, and so unzip writes them
// without); nothing when it is not one.
std::optional<std::vector<ArchiveEntry>> ParseZipListing(std::string_view listing);

// Unpacks the archive into the existing folder to.
CopyResult ReadZipArchive(int zipFd, const std::string& to, const DiskLimits& limits);

}  // namespace launcher
