// Test support: magazine disks made at test time, as a user would have them:
// FAT images made with mtools (mformat, then mcopy of a folder's files), ZIP
// archives made with Info-ZIP's zip, and archives of the DOS archivers made
// with Debian's arj, jlha (jlha-utils; called by that name, since "lha" may
// be lhasa's, which only reads) and arc.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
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

// A long name in UTF-16, as a FAT directory entry holds it.
inline std::string Utf16(const std::string& ascii) {
  std::string wide;
  for (char c : ascii) wide += c, wide += '\0';
  return wide;
}

// Makes image (a 1.44M floppy) with one file whose long name is
// "ESC]0;PWNED BEL.TXT": an escape sequence that sets a window's title.
// mtools will not write such a name, so it writes "Q]0;PWNEDQ.TXT" and the
// two Q are put in within the pieces of the long name's entries.
inline std::string MakeImageWithHostileName(const std::string& image, const std::string& folder) {
  std::filesystem::create_directory(folder);
  std::ofstream(folder + "/Q]0;PWNEDQ.TXT") << "x";
  if (std::string made = MakeFloppyImage(image, kFloppy1440, folder); !made.empty()) return made;
  std::ifstream in(image, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& [from, to] : {std::pair{Utf16("Q]"), Utf16("\x1b]")}, std::pair{Utf16("DQ"), Utf16("D\a")}}) {
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos) return "no long name to put the escape sequence in";
    bytes.replace(at, to.size(), to);
  }
  std::ofstream(image, std::ios::binary) << bytes;
  return {};
}

// Zips everything in folder (names relative to it) into archive; the error output on failure.
inline std::string MakeZip(const std::string& archive, const std::string& folder) {
  const ProcessResult zipped = RunProcess({"zip", "-q", "-r", archive, "."}, folder);
  return zipped.exitCode == 0 ? std::string() : "zip: " + zipped.err;
}

// The DOS archivers: each packs everything in folder (names relative to it)
// into archive, folders and all (arc, which knows no folders, takes the
// files of folder only, whose names must be 8.3), compressed or (stored,
// arj and lha) as they are; the output on failure.
enum class Archiver { Arj, Lha, Arc };
inline std::string MakeArchive(Archiver archiver, const std::string& archive, const std::string& folder,
                               bool stored = false) {
  std::vector<std::string> argv;
  switch (archiver) {
    case Archiver::Arj: argv = {"arj", "a", "-r", "-y", stored ? "-m0" : "-m1", archive, "*"}; break;
    case Archiver::Lha: argv = {"jlha", stored ? "az" : "a", archive}; break;
    case Archiver::Arc: argv = {"arc", "a", archive}; break;
  }
  if (archiver != Archiver::Arj) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (archiver == Archiver::Lha || entry.is_regular_file()) argv.push_back(entry.path().filename().string());
    }
  }
  const ProcessResult made = RunProcess(argv, folder);
  return made.exitCode == 0 ? std::string() : argv[0] + ": " + made.out + made.err;
}

}  // namespace test_support
