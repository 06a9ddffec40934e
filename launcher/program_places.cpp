// The installed layout is tried first: it is the one a user meets.
#include "launcher/program_places.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

bool IsProgram(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<ProgramPlaces> PlacesIn(const std::string& programs, const std::string& tavrexDir,
                                      const std::string& disk) {
  const std::string window = platform::JoinPath(programs, "qel-window");
  ProgramPlaces places{platform::JoinPath(programs, "intro"), platform::JoinPath(programs, "qel-menu"), tavrexDir,
                       disk, IsProgram(window) ? window : std::string()};
  if (!IsProgram(places.intro) || !IsProgram(places.menu)) return std::nullopt;
  return places;
}

}  // namespace

std::optional<ProgramPlaces> FindPlaces(const std::string& ownDir, const std::string& libexecFromBin,
                                        const std::string& diskFromBin, std::string& missing) {
  const std::string installed = platform::JoinPath(ownDir, libexecFromBin);
  if (auto places = PlacesIn(installed, ownDir, platform::JoinPath(ownDir, diskFromBin))) return places;
  if (auto places = PlacesIn(ownDir, ownDir, platform::JoinPath(ownDir, "share/qel/disk"))) return places;
  missing = platform::JoinPath(installed, "intro");
  return std::nullopt;
}

}  // namespace launcher
