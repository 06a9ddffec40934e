// The disk's files, looked up with the platform's file rules.
#include "intro/file_lookup.hpp"

#include "platform/text/dos_files.hpp"

namespace intro {

std::string FindInDirectory(const std::string& directory, std::string_view name) {
  const std::string exact = directory == "." ? std::string(name) : platform::JoinPath(directory, name);
  const std::string found = platform::MatchPath(exact);
  return found.empty() ? exact : found;
}

}  // namespace intro
