// tavrex's standard error goes to a memory file (platform error_capture),
// read once tavrex has ended.
#include "menu/tavrex_reader.hpp"

#include <unistd.h>

#include "platform/system/error_capture.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/program_lookup.hpp"
#include "platform/system/signal_relay.hpp"

namespace menu {

namespace {

pid_t StartTavrex(const std::string& program, const std::string& path, int errorFd) {
  platform::SpawnRequest request(program, {"tavrex", ViewerArgument(path)});
  if (errorFd >= 0) request.Dup(errorFd, STDERR_FILENO);
  return request.Start();
}

}  // namespace

std::string ViewerArgument(const std::string& path) { return !path.empty() && path.front() == '-' ? "./" + path : path; }

ReadOutcome TavrexReader::Read(const std::string& path) {
  ReadOutcome outcome;
  const std::string program = platform::FindProgram("tavrex");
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
    outcome.viewer.exitCode = platform::ExitCodeOf(platform::WaitForChild(pid));
  }
  platform::RemoveSignalRelay();
  if (errorFd >= 0) {
    outcome.viewer.explanation = platform::FirstLineOf(errorFd);
    close(errorFd);
  }
  // The menu ends by a terminating signal now that tavrex is gone, once it has given the display back.
  outcome.viewer.signal = platform::ReceivedSignal();
  return outcome;
}

}  // namespace menu
