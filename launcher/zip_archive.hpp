// Taking the files out of a ZIP archive with Info-ZIP's unzip, which still
// decodes the Shrink and Implode methods of the archivers of 1989-1993 (no
// ZIP reader of our own). The archive is listed first (unzip -Z) and refused
// as a whole when any name leaves the folder (absolute, or with ".."), when
// it holds a link or an entry behind a password, or when its entries pass
// the limits; only then is it unpacked, never overwriting a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/copy_result.hpp"
#include "launcher/disk_limits.hpp"

namespace launcher {

struct ZipEntry {
  std::string name;        // as listed (control characters shown as "^J" and the like)
  std::uint64_t size = 0;  // uncompressed
  bool directory = false;
  bool link = false;
  bool encrypted = false;
};

// The entries of a short-format listing (unzip -Z -s); nothing when it is not one.
std::optional<std::vector<ZipEntry>> ParseZipListing(std::string_view listing);
// The first reason to refuse these entries, or none.
CopyResult CheckZipEntries(const std::vector<ZipEntry>& entries, const DiskLimits& limits);

// Unpacks the archive into the existing folder to.
CopyResult ReadZipArchive(int zipFd, const std::string& to, const DiskLimits& limits);

}  // namespace launcher
