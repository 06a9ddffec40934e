// What qel takes from a disk at most: a disk of that time holds a few hundred
// kilobytes, so anything far beyond is refused rather than unpacked. Every
// name taken from an archive or an image keeps the platform's
// NameStaysInside.
#pragma once

#include <cstdint>
#include <string>

#include "launcher/copy_result.hpp"

namespace launcher {

struct DiskLimits {
  std::uint64_t maxBytes = 64ull * 1024 * 1024;  // all files together
  std::uint64_t maxEntries = 4096;               // files and folders together
};

// What a tree holds, counted without following links.
struct TreeCount {
  std::uint64_t bytes = 0;
  std::uint64_t entries = 0;
  std::string link;   // the first link or special file found (relative path), if any
  bool complete = true;  // false when a folder could not be read
};
TreeCount CountTree(const std::string& root);

// Checks what lies in root after a tool wrote it: within limits, no links.
CopyResult CheckCopiedTree(const std::string& root, const DiskLimits& limits);

}  // namespace launcher
