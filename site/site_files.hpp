// The files of a site as they are read and written: a whole file read, the
// regular files of a disk folder with their names in the site, and a writer
// into a folder being built that reports the first failure (naming the file
// as it will stand in the target) and stops the writing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "site/site_writer.hpp"

namespace site {

using Bytes = std::vector<std::uint8_t>;

struct DiskFile {
  std::string path;  // in the disk folder
  std::string name;  // UTF-8, "/" between folders: its name in the site and in the player
};

// Stops the writing: a failure already reported, or a signal.
struct Stop {
  SiteOutcome outcome;
};

// The whole file at path; false (errno set) when it cannot be read.
bool ReadWhole(const std::string& path, Bytes& bytes);

std::string AsText(const Bytes& bytes);

// The regular files of the disk folder, every folder's in name order.
std::vector<DiskFile> DiskFiles(const std::string& folder);

class Writer {
 public:
  // Writes below folder; shown is what a message calls that folder.
  Writer(std::string folder, std::string shown) : folder_(std::move(folder)), shown_(std::move(shown)) {}

  void Folder(const std::string& relative);
  // A new file (its folders made); throws Stop after the message.
  void File(const std::string& relative, std::string_view bytes);
  void File(const std::string& relative, const Bytes& bytes) {
    File(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  // The file at from moved here (its folders made), when both stand on one
  // file system; false (nothing changed) when it cannot be.
  bool MoveIn(const std::string& relative, const std::string& from);
  // A new file with the bytes of the file at from, copied by the kernel
  // (a file system that shares blocks copies none); throws Stop after the message.
  void CopyOf(const std::string& relative, const std::string& from);

 private:
  void Folders(const std::string& relative);
  [[noreturn]] void Fail(const std::string& relative);

  std::string folder_;
  std::string shown_;
};

}  // namespace site
