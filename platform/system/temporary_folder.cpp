// A $TMPDIR that is relative, missing or no folder is passed over rather
// than failed on: the programs then work in /tmp as they would without it.
#include "platform/system/temporary_folder.hpp"

#include <sys/stat.h>

#include <cstdlib>

namespace platform {

std::string TemporaryFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  struct stat info {};
  if (tmpdir != nullptr && *tmpdir == '/' && stat(tmpdir, &info) == 0 && S_ISDIR(info.st_mode)) return tmpdir;
  return "/tmp";
}

}  // namespace platform
