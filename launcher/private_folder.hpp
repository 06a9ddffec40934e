// qel's private folder: made with mkdtemp (mode 0700) in the platform's
// TemporaryFolder ($TMPDIR or /tmp), holding the copy of the disk in its
// subfolder "disk" and anything qel needs beside it (an image taken out of
// an archive). Removed with everything in it when the object goes, whatever
// the disk or the programs left there, however deep. It is only made where
// nobody else can swap it for something else: in a folder that, like every
// folder above it, belongs to the user or to root and that nobody else may
// write in, or that is sticky (as /tmp is).
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace launcher {

class PrivateFolder {
 public:
  // Makes the folder and its "disk" subfolder in root; nothing (and a
  // reason in error) when that fails.
  static std::optional<PrivateFolder> Create(const std::string& root, std::string& error);
  PrivateFolder(PrivateFolder&& other) noexcept;
  PrivateFolder& operator=(PrivateFolder&&) = delete;
  ~PrivateFolder();

  const std::string& Path() const { return path_; }
  // The folder the disk's files go to.
  std::string DiskPath() const { return path_ + "/disk"; }
  // Removes the folder now (also done by the destructor).
  void Remove();

 private:
  explicit PrivateFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

// The first of folder (resolved) and the folders above it in which someone
// other than the user and root could rename or replace what the user makes
// there; empty when there is none, and when folder cannot be resolved (the
// making then fails with its own reason).
std::string FolderOthersCanChange(const std::string& folder);

// Removes path and everything below it without following links and at any
// depth; folders without write or search permission are opened up first.
// False when something stays.
bool RemoveTree(const std::string& path);

}  // namespace launcher
