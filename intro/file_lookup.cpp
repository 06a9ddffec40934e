// The disk's files, looked up with the platform's file rules.
#include "intro/file_lookup.hpp"

#include "platform/system/folder_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace intro {

std::string FindInDirectory(const std::string& directory, std::string_view name) {
  const std::string entry = platform::FindEntry(directory, std::string(name));
  const std::string file = entry.empty() ? std::string(name) : entry;
  return directory == "." ? file : platform::JoinPath(directory, file);
}

}  // namespace intro
