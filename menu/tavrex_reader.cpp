// tavrex's standard error goes to a memory file (platform error_capture),
// read once tavrex has ended.
#include "menu/tavrex_reader.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/system/error_capture.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/text/dos_files.hpp"

namespace menu {

namespace {

pid_t StartTavrex(const std::string& program, const std::string& path, int errorFd) {
  platform::SpawnRequest request(program, {"tavrex", ViewerArgument(path)});
  if (errorFd >= 0) request.Dup(errorFd, STDERR_FILENO);
  return request.Start();
}

}  // namespace

std::string ViewerArgument(const std::string& path) { return !path.empty() && path.front() == '-' ? "./" + path : path; }

std::string FindOnPath(const std::string& name) {
  for (const std::string& folder : platform::SearchPathFolders()) {
    const std::string candidate = platform::JoinPath(folder, name);
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return {};
}

ReadOutcome TavrexReader::Read(const std::string& path) {
  ReadOutcome outcome;
  const std::string program = FindOnPath("tavrex");
  if (program.empty()) {
    outcome.found = false;
    return outcome;
  }
  const int errorFd = platform::OpenErrorMemory();
  platform::InstallSignalRelay();
  const pid_t pid = StartTavrex(program, path, errorFd);
  if (pid < 0) {
    outcome.started = false;
  } else {
    platform::RelayTo(pid);
    outcome.exitCode = platform::ExitCodeOf(platform::WaitForChild(pid));
  }
  platform::RemoveSignalRelay();
  if (errorFd >= 0) {
    outcome.errorLine = platform::FirstLineOf(errorFd);
    close(errorFd);
  }
  // A terminating signal ends the menu now that tavrex is gone, through the
  // handlers that were there before (the terminal's, which give it back).
  if (const int sig = platform::ReceivedSignal(); sig != 0) raise(sig);
  return outcome;
}

}  // namespace menu
