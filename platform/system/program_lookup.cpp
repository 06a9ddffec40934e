// PATH split as DOS split it at ";", here at ":"; a stat and an access
// check per candidate; nothing is opened.
#include "platform/system/program_lookup.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/system/own_executable.hpp"
#include "platform/text/dos_files.hpp"

namespace platform {

std::vector<std::string> SearchPathFolders() {
  std::vector<std::string> folders;
  const char* value = std::getenv("PATH");
  std::string_view rest = value != nullptr ? value : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    // The last piece has no colon after it: npos + 1 would wrap to 0, remove nothing and loop
    // forever, so the whole rest goes instead. "/bin::/usr/bin" gives "/bin" and "/usr/bin".
    rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
  }
  return folders;
}

bool IsRunnableProgram(const std::string& path) {
  struct stat info {};
  // stat follows a symbolic link, so a link to a program counts. A folder can pass X_OK too, hence
  // the regular-file test.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string FindOnPath(const std::string& name) {
  for (const std::string& folder : SearchPathFolders()) {
    const std::string candidate = JoinPath(folder, name);
    if (IsRunnableProgram(candidate)) return candidate;
  }
  return {};
}

std::string FindProgram(const std::string& name, const std::string& ownFolder) {
  if (!ownFolder.empty()) {
    const std::string beside = JoinPath(ownFolder, name);
    if (IsRunnableProgram(beside)) return beside;
  }
  return FindOnPath(name);
}

std::string FindProgram(const std::string& name) { return FindProgram(name, ExecutableDirectory()); }

std::string SearchPathWith(const std::string& folder) {
  const char* value = std::getenv("PATH");
  const std::string path = value != nullptr ? value : "";
  // Joining an empty PATH would give "folder:", whose empty last piece a shell takes as the
  // current folder.
  if (path.empty()) return folder;
  // The colon keeps a longer name from matching: for "/opt/a", a PATH of "/opt/ab:/bin" still gets
  // "/opt/a:" in front.
  if (path == folder || path.starts_with(folder + ":")) return path;
  return folder + ":" + path;
}

}  // namespace platform
