// The module qel's private copy hands over to: the disk's own when it is a
// program this machine runs, else the menu in its place.
#include "launcher/module_choice.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/private_folder.hpp"
#include "platform/system/program_kind.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

constexpr std::string_view kModuleName = "MAIN.TBC";

// The start of the regular file at path; empty for anything else (not
// blocking on the open, so a FIFO under the name cannot hold qel up).
std::string ReadHeader(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  std::string header;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) header = platform::ReadProgramHeader(fd);
  close(fd);
  return header;
}

}  // namespace

bool IsProgramOfThisMachine(std::string_view header, const std::optional<platform::ElfMachine>& own) {
  const platform::ProgramKind kind = platform::KindOfProgram(header, own);
  return kind == platform::ProgramKind::Script || (own && kind == platform::ProgramKind::Program);
}

bool RunsHere(const std::string& path) {
  return access(path.c_str(), X_OK) == 0 && IsProgramOfThisMachine(ReadHeader(path), platform::OwnMachine());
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
