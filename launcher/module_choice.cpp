// An ELF program is of this machine when its class, byte order and machine
// fields are those of qel's own executable and it is an executable or a
// position-independent one.
#include "launcher/module_choice.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/private_folder.hpp"
#include "platform/dos_files.hpp"
#include "platform/fd_io.hpp"

namespace launcher {

namespace {

constexpr std::string_view kModuleName = "MAIN.TBC";
constexpr std::size_t kHeaderBytes = 64;
constexpr std::size_t kElfClass = 4, kElfByteOrder = 5, kElfType = 16, kElfMachine = 18;

std::string ReadHeader(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  char buffer[kHeaderBytes];
  ssize_t n = 0;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) n = platform::ReadFully(fd, buffer, sizeof buffer);
  close(fd);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

unsigned ElfHalf(std::string_view header, std::size_t at) {
  const auto first = static_cast<unsigned char>(header[at]);
  const auto second = static_cast<unsigned char>(header[at + 1]);
  return header[kElfByteOrder] == 2 ? (first << 8 | second) : (second << 8 | first);
}

bool IsElf(std::string_view header) { return header.size() >= 20 && header.substr(0, 4) == "\x7F" "ELF"; }

}  // namespace

bool IsProgramOfThisMachine(std::string_view header, std::string_view ownHeader) {
  if (header.substr(0, 2) == "#!") return true;
  if (!IsElf(header) || !IsElf(ownHeader)) return false;
  const unsigned type = ElfHalf(header, kElfType);
  return (type == 2 || type == 3) && header[kElfClass] == ownHeader[kElfClass] &&
         header[kElfByteOrder] == ownHeader[kElfByteOrder] &&
         ElfHalf(header, kElfMachine) == ElfHalf(ownHeader, kElfMachine);
}

bool RunsHere(const std::string& path) {
  return access(path.c_str(), X_OK) == 0 && IsProgramOfThisMachine(ReadHeader(path), ReadHeader("/proc/self/exe"));
}

std::string FindModule(const std::string& diskFolder) {
  struct stat info {};
  const std::string exact = platform::JoinPath(diskFolder, kModuleName);
  if (lstat(exact.c_str(), &info) == 0) return exact;
  const std::string name = platform::MatchInDirectory(diskFolder, std::string(kModuleName));
  return name.empty() ? std::string() : platform::JoinPath(diskFolder, name);
}

bool PlaceMenuAsModule(const std::string& diskFolder, const std::string& menuProgram) {
  const std::string module = platform::JoinPath(diskFolder, kModuleName);
  struct stat info {};
  if (lstat(module.c_str(), &info) == 0 && !RemoveTree(module)) return false;
  return symlink(menuProgram.c_str(), module.c_str()) == 0;
}

bool HasIntroFiles(const std::string& diskFolder) {
  return !platform::MatchInDirectory(diskFolder, "R.ASC").empty() &&
         !platform::MatchInDirectory(diskFolder, "REMS.ASC").empty();
}

}  // namespace launcher
