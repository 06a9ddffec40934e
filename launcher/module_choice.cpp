// The module qel's private copy hands over to: the disk's own when it is a
// program this machine runs, else the menu in its place.
#include "launcher/module_choice.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "launcher/private_folder.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/system/program_kind.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

constexpr std::string_view kModuleName = "MAIN.TBC";

}  // namespace

bool RunsHere(const std::string& path) {
  return access(path.c_str(), X_OK) == 0 &&
         platform::IsProgramOfThisMachine(platform::ReadProgramFile(path).header, platform::OwnMachine());
}

std::string FindModule(const std::string& diskFolder) {
  const std::string entry = platform::FindEntry(diskFolder, std::string(kModuleName));
  return entry.empty() ? std::string() : platform::JoinPath(diskFolder, entry);
}

bool PlaceMenuAsModule(const std::string& diskFolder, const std::string& menuProgram) {
  const std::string module = platform::JoinPath(diskFolder, kModuleName);
  struct stat info {};
  if (lstat(module.c_str(), &info) == 0 && !RemoveTree(module)) return false;
  return symlink(menuProgram.c_str(), module.c_str()) == 0;
}

bool HasIntroFiles(const std::string& diskFolder) {
  return !platform::FindEntry(diskFolder, "R.ASC").empty() && !platform::FindEntry(diskFolder, "REMS.ASC").empty();
}

}  // namespace launcher
