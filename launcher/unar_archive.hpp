// Taking the files out of an ARJ, LZH or ARC archive with lsar and unar (the
// unar package, which reads the DOS archivers' methods; no reader of our
// own). The archive is listed first (lsar -j, names read in code page 437 as
// DOS wrote them) and refused as a whole when lsar reads it as another kind
// or not to its end, when it is behind a password, or when its entries fail
// CheckArchiveEntries; only then is it unpacked, never overwriting a file
// and never unpacking an archive inside it, and what came out is checked
// against what the listing promised.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/archive_entries.hpp"
#include "launcher/disk_kind.hpp"

namespace launcher {

// What lsar -j says of an archive.
struct LsarListing {
  std::string format;      // the kind lsar read it as ("ARJ", "LZH", "ARC", ...)
  bool complete = true;    // false when lsar could not read it to its end
  bool encrypted = false;  // the archive as a whole is behind a password
  std::vector<ArchiveEntry> entries;
};
// The listing in lsar's JSON; nothing when it is not one.
std::optional<LsarListing> ParseLsarListing(std::string_view json);

// The name lsar gives the format of an archive of kind (one of IsUnarArchive).
std::string_view LsarFormatName(DiskKind kind);

// Unpacks the archive of kind into the existing folder to.
CopyResult ReadUnarArchive(int archiveFd, DiskKind kind, const std::string& to, const DiskLimits& limits);

}  // namespace launcher
