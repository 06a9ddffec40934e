// Opening the disk the user named and telling what it is: a folder, or a
// file (a floppy image, a ZIP, ...) by its content. The file stays open, so
// the tools later read the very file whose kind was told.
#pragma once

#include <cstdint>
#include <string>

#include "launcher/disk_kind.hpp"

namespace launcher {

enum class SourceKind { Missing, Unreadable, Folder, File };

struct DiskSource {
  SourceKind source = SourceKind::Missing;
  ContentKind content;     // for a file
  std::uint64_t size = 0;  // for a file
  int fd = -1;             // for a file: open for reading (at 10 or above), owned
  std::string reason;      // for Unreadable: why
  DiskSource() = default;
  DiskSource(DiskSource&& other) noexcept;
  DiskSource& operator=(DiskSource&&) = delete;
  ~DiskSource();
};

// Looks at path; a file is opened and its first bytes read.
DiskSource OpenDiskSource(const std::string& path);

}  // namespace launcher
