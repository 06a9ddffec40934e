// The listing of an ARJ, LZH or ARC archive, made with lsar of the unar
// package (lsar -j, names read in code page 437 as DOS wrote them) before
// anything of it is unpacked. An archive lsar reads as another kind or not
// to its end, or one behind a password, is refused here as a whole; its
// entries still have to pass CheckArchiveEntries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/archive_entries.hpp"
#include "launcher/disk_kind.hpp"

namespace launcher {

// The code page DOS wrote the names in, as lsar and unar name it.
constexpr const char* kNameEncoding = "IBM437";

// What lsar -j says of an archive.
struct LsarListing {
  std::string format;      // the kind lsar read it as ("ARJ", "LZH", "ARC", ...)
  bool complete = true;    // false when lsar could not read it to its end
  bool encrypted = false;  // the archive as a whole is behind a password
  std::vector<ArchiveEntry> entries;
};
// The listing in lsar's JSON; nothing when it is not one.
std::optional<LsarListing> ParseLsarListing(std::string_view json);

// The name lsar gives the format of an archive of kind (one of IsDosArchive).
std::string_view LsarFormatName(DiskKind kind);

// Lists the archive of kind into listing; the reason to refuse it when lsar
// cannot list it (or is missing), reads it as another kind, or finds it
// behind a password.
CopyResult ListDosArchive(int archiveFd, DiskKind kind, LsarListing& listing);

}  // namespace launcher
