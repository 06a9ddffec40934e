// Finding a file by name the way the viewer's users expect: as given,
// beside the program, along PATH, with an exact name winning over one that
// differs only in case.
#include "toolkit/files.hpp"

#include <vector>

#include "platform/system/folder_lookup.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/system/program_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace toolkit {

bool LocateFile(const std::string& name, std::string& fullName) {
  if (name.empty()) return false;
  std::vector<std::string> places = {name};
  if (name.front() != '/') {
    if (const std::string own = platform::ExecutableDirectory(); !own.empty()) places.push_back(platform::JoinPath(own, name));
    for (const std::string& folder : platform::SearchPathFolders()) places.push_back(platform::JoinPath(folder, name));
  }
  for (const std::string& place : places) {
    if (std::string found = platform::MatchPath(place); !found.empty()) {
      fullName = found;
      return true;
    }
  }
  return false;
}

}  // namespace toolkit
