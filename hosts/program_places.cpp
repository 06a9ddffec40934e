// The installed layout is tried first: it is the one a user meets.
#include "hosts/program_places.hpp"

#include "platform/system/own_executable.hpp"
#include "platform/system/program_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace hosts {

namespace {

// The path of name in folder when a program stands there, else empty.
std::string ProgramIn(const std::string& folder, const char* name) {
  const std::string path = platform::JoinPath(folder, name);
  return platform::IsRunnableProgram(path) ? path : std::string();
}

// The intro and the menu decide whether a layout counts: if either is not runnable, the whole
// layout is refused. The window program and the site writer may be absent and are then empty
// strings, so callers test for that before starting them. The disk's path is passed on without a
// check here.
std::optional<ProgramPlaces> PlacesIn(const std::string& programs, const std::string& tavrexDir,
                                      const std::string& disk) {
  ProgramPlaces places{platform::JoinPath(programs, "intro"), platform::JoinPath(programs, "qel-menu"), tavrexDir,
                       disk, ProgramIn(programs, "qel-window"), ProgramIn(programs, "qel-web")};
  if (!platform::IsRunnableProgram(places.intro) || !platform::IsRunnableProgram(places.menu)) return std::nullopt;
  return places;
}

}  // namespace

std::optional<ProgramPlaces> FindPlaces(const std::string& ownDir, const std::string& libexecFromBin,
                                        const std::string& diskFromBin, std::string& missing) {
  // With ownDir /opt/bin and libexecFromBin ../libexec/qel, the programs are sought in
  // /opt/libexec/qel first and then in /opt/bin itself. In both layouts tavrexDir is ownDir.
  const std::string installed = platform::JoinPath(ownDir, libexecFromBin);
  if (auto places = PlacesIn(installed, ownDir, platform::JoinPath(ownDir, diskFromBin))) return places;
  if (auto places = PlacesIn(ownDir, ownDir, platform::JoinPath(ownDir, "share/qel/disk"))) return places;
  missing = platform::JoinPath(installed, "intro");
  return std::nullopt;
}

std::optional<ProgramPlaces> FindOwnPlaces(std::string& missing) {
  return FindPlaces(platform::ExecutableDirectory(), QEL_LIBEXEC_FROM_BIN, QEL_DISK_FROM_BIN, missing);
}

// Looks for the window program alone, in the same order of folders as FindPlaces, so it can be
// found even where the intro or the menu is missing and FindOwnPlaces returns nothing.
std::string FindWindowProgram() {
  const std::string own = platform::ExecutableDirectory();
  const std::string installed = ProgramIn(platform::JoinPath(own, QEL_LIBEXEC_FROM_BIN), "qel-window");
  return installed.empty() ? ProgramIn(own, "qel-window") : installed;
}

}  // namespace hosts
