// qel's private folder: made with mkdtemp (mode 0700) in the platform's
// TemporaryFolder ($TMPDIR or /tmp), holding the copy of the disk in its
// subfolder "disk" and anything qel needs beside it (an image taken out of
// an .IMZ). Removed with everything in it when the object goes, whatever
// the disk or the programs left there.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace launcher {

class PrivateFolder {
 public:
  // Makes the folder and its "disk" subfolder; nothing (and a reason in
  // error) when that fails.
  static std::optional<PrivateFolder> Create(std::string& error);
  PrivateFolder(PrivateFolder&& other) noexcept;
  PrivateFolder& operator=(PrivateFolder&&) = delete;
  ~PrivateFolder();

  const std::string& Path() const { return path_; }
  // The folder the disk's files go to, where the intro and the menu run.
  std::string DiskPath() const { return path_ + "/disk"; }
  // Removes the folder now (also done by the destructor).
  void Remove();

 private:
  explicit PrivateFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

// Removes path and everything below it without following links; folders
// without write or search permission are opened up first. False when
// something stays.
bool RemoveTree(const std::string& path);

}  // namespace launcher
