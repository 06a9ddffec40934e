// The installed layout is tried first: it is the one a user meets.
#include "launcher/program_places.hpp"

#include "platform/system/program_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

// Only the intro and the menu decide whether a layout counts. tavrexDir and disk are passed on
// unchecked, and a window program or site writer that cannot be run leaves its field empty instead
// of rejecting the layout.
std::optional<ProgramPlaces> PlacesIn(const std::string& programs, const std::string& tavrexDir,
                                      const std::string& disk) {
  const auto optional = [&](const char* name) {
    const std::string path = platform::JoinPath(programs, name);
    return platform::IsRunnableProgram(path) ? path : std::string();
  };
  ProgramPlaces places{platform::JoinPath(programs, "intro"), platform::JoinPath(programs, "qel-menu"), tavrexDir,
                       disk, optional("qel-window"), optional("qel-web")};
  if (!platform::IsRunnableProgram(places.intro) || !platform::IsRunnableProgram(places.menu)) return std::nullopt;
  return places;
}

}  // namespace

// The first layout with both needed programs wins as a whole, so programs of two layouts are never
// mixed. missing is written only when both fail, and then names the intro's installed path.
std::optional<ProgramPlaces> FindPlaces(const std::string& ownDir, const std::string& libexecFromBin,
                                        const std::string& diskFromBin, std::string& missing) {
  const std::string installed = platform::JoinPath(ownDir, libexecFromBin);
  if (auto places = PlacesIn(installed, ownDir, platform::JoinPath(ownDir, diskFromBin))) return places;
  if (auto places = PlacesIn(ownDir, ownDir, platform::JoinPath(ownDir, "share/qel/disk"))) return places;
  missing = platform::JoinPath(installed, "intro");
  return std::nullopt;
}

}  // namespace launcher
