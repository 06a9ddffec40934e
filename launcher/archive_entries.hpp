// The entries of an archive as its listing gives them (unzip's for a ZIP,
// lsar's for ARJ, LZH and ARC), and the one check every archive passes
// before anything of it is unpacked: no name that leads outside the folder
// or holds a control character, no folders nested past the limit, no link,
// no entry behind a password, and nothing past the limits in bytes and
// entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "launcher/copy_result.hpp"
#include "launcher/disk_limits.hpp"

namespace launcher {

struct ArchiveEntry {
  std::string name;        // as listed (a folder's may end in "/")
  std::uint64_t size = 0;  // uncompressed
  bool directory = false;
  bool link = false;
  bool encrypted = false;
};

// The first reason to refuse these entries, or none.
CopyResult CheckArchiveEntries(const std::vector<ArchiveEntry>& entries, const DiskLimits& limits);

// The bytes the entries promise in the folder once unpacked: a name listed
// again counts once (the tools keep the first and never overwrite it). For
// entries that passed CheckArchiveEntries.
std::uint64_t PromisedBytes(const std::vector<ArchiveEntry>& entries);

// True when the entries name a file twice, without regard to case (as the
// disk's name rule sees names): a tool that unpacks them must be told that
// the second may take the first's place.
bool NamesAFileTwice(const std::vector<ArchiveEntry>& entries);

}  // namespace launcher
