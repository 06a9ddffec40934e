// The hand-over by execv: the terminal is the module's from the moment the
// call is made.
#include "intro/module_starter.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/text/dos_files.hpp"

namespace intro {

int ExecModuleStarter::Start(const std::string& path) {
  const std::string name = platform::NamePart(path);
  char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
  console_.Suspend();
  std::fflush(nullptr);
  execv(path.c_str(), argv);
  const int error = errno;
  console_.Resume();
  return error;
}

}  // namespace intro
