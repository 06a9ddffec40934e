// Test support: a scratch directory that is removed with everything in it at
// the end of the test, with helpers to write, read and make files in it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace test_support {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qel_test_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    // A test may have taken the write permission away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes into name (relative to the directory) and returns its path.
  std::string Write(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
    chmod(File(name).c_str(), mode);
    return File(name);
  }
  std::string Read(const std::string& name) const { return ReadFile(File(name)); }
  std::string MakeDir(const std::string& name) const {
    mkdir(File(name).c_str(), 0755);
    return File(name);
  }

  // Every entry below the directory, sorted: to see that nothing was added.
  std::vector<std::string> Everything() const {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) all.push_back(entry.path().string());
    std::sort(all.begin(), all.end());
    return all;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

}  // namespace test_support
