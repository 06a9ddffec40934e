// Test support: magazine disks made at test time, as a user would have them:
// FAT images made with mtools (mformat, then mcopy of a folder's files) and
// ZIP archives made with Info-ZIP's zip.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_process.hpp"

namespace test_support {

// The mformat settings of the images the tests use.
struct ImageFormat {
  const char* name;
  std::vector<std::string> args;  // after "mformat -C -i IMAGE"
};
inline const ImageFormat kFloppy360{"360K", {"-f", "360"}};
inline const ImageFormat kFloppy720{"720K", {"-f", "720"}};
inline const ImageFormat kFloppy1440{"1.44M", {"-f", "1440"}};
// 16 MB in clusters of one sector: too many clusters for FAT12, so FAT16.
inline const ImageFormat kFat16{"FAT16", {"-T", "32768", "-h", "2", "-s", "32", "-c", "1"}};

// Formats image and copies every file and folder of folder onto it (long
// names kept as VFAT names); the error output of the tools on failure.
inline std::string MakeFloppyImage(const std::string& image, const ImageFormat& format, const std::string& folder) {
  std::vector<std::string> mformat = {"mformat", "-C", "-i", image};
  mformat.insert(mformat.end(), format.args.begin(), format.args.end());
  mformat.push_back("::");
  const ProcessResult made = RunProcess(mformat, {}, {"MTOOLS_SKIP_CHECK=1"});
  if (made.exitCode != 0) return "mformat: " + made.err;
  std::vector<std::string> mcopy = {"mcopy", "-s", "-i", image};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) mcopy.push_back(entry.path().string());
  if (mcopy.size() == 4) return {};
  mcopy.push_back("::");
  const ProcessResult copied = RunProcess(mcopy, {}, {"MTOOLS_SKIP_CHECK=1"});
  return copied.exitCode == 0 ? std::string() : "mcopy: " + copied.err;
}

// Zips everything in folder (names relative to it) into archive; the error output on failure.
inline std::string MakeZip(const std::string& archive, const std::string& folder) {
  const ProcessResult zipped = RunProcess({"zip", "-q", "-r", archive, "."}, folder);
  return zipped.exitCode == 0 ? std::string() : "zip: " + zipped.err;
}

}  // namespace test_support
