// What qel takes from a disk at most: a disk of that time holds a few hundred
// kilobytes in folders a few levels deep, so anything far beyond is refused
// rather than unpacked. Every name taken from an archive or an image keeps
// the platform's NameStaysInside.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/copy_result.hpp"

namespace launcher {

struct DiskLimits {
  std::uint64_t maxBytes = 64ull * 1024 * 1024;  // all files together
  std::uint64_t maxEntries = 4096;               // files and folders together
  std::uint64_t maxDepth = 64;                   // folders within folders
};

// The number of folders name (a path inside a disk, "/" or "\" between its
// parts) stands in, itself included when it is a folder.
std::uint64_t FolderDepth(std::string_view name, bool folder);

// The first reason to refuse a name a listing gives: a control character,
// a way outside the folder, or folders nested past the limit.
CopyResult CheckListedName(std::string_view name, bool folder, const DiskLimits& limits);

// What a tree holds, counted without following links, down to maxDepth.
struct TreeCount {
  std::uint64_t bytes = 0;
  std::uint64_t entries = 0;
  std::string link;      // the first link or special file found (relative path), if any
  bool tooDeep = false;  // a folder lies deeper than maxDepth
  bool complete = true;  // false when a folder could not be read
};
TreeCount CountTree(const std::string& root, std::uint64_t maxDepth);

// True when the file system that holds folder has next to no room left.
bool FileSystemFull(const std::string& folder);

// Checks what lies in root after a tool wrote it: within limits, no links,
// and no fewer bytes than the listing promised (a shorter copy is a full
// file system, or else a disk that does not hold what it lists: Damaged).
CopyResult CheckCopiedTree(const std::string& root, const DiskLimits& limits, std::uint64_t promisedBytes = 0);

}  // namespace launcher
