// The executable's path is read whole, however long: the buffer grows until
// the link fits, so a deep folder is never cut into another one.
#include "platform/system/own_executable.hpp"

#include <unistd.h>

#include <vector>

#include "platform/text/dos_files.hpp"

namespace platform {

std::string ExecutableDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = readlink(kOwnExecutable, buffer.data(), buffer.size());
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) return DirectoryPart(std::string(buffer.data(), static_cast<std::size_t>(n)));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace platform
