// The hand-over by execv: the terminal is the module's from the moment the
// call is made. The intro's own folder goes in front of PATH, so a module
// that starts the disk's menu by name ("exec qel-menu", as the sample disk's
// does) finds the one that stands beside the intro, also when the intro was
// started by hand; under qel that folder stands first already. In one
// process, the end of the intro's run (a ProgramEnd, caught at the top of
// IntroMain) names the module in its outcome.
#include "intro/module_starter.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/system/own_executable.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/system/program_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace intro {

int ExecModuleStarter::Start(const std::string& path) {
  const std::string name = platform::NamePart(path);
  char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
  if (const std::string ownFolder = platform::ExecutableDirectory(); !ownFolder.empty()) {
    setenv("PATH", platform::SearchPathWith(ownFolder).c_str(), 1);
  }
  console_.Suspend();
  std::fflush(nullptr);
  execv(path.c_str(), argv);
  const int error = errno;
  console_.Resume();
  return error;
}

int InProcessModuleStarter::Start(const std::string& path) {
  throw platform::ProgramEnd{platform::HandOver(path)};
}

}  // namespace intro
