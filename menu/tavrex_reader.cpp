// tavrex's standard error goes to an anonymous memory file (memfd), which
// never fills up and is read once tavrex has ended.
#include "menu/tavrex_reader.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/system/fd_io.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/program_lookup.hpp"
#include "platform/system/signal_relay.hpp"

namespace menu {

namespace {

constexpr std::size_t kErrorBytes = 512;

std::string FirstLineOf(int fd) {
  char buffer[kErrorBytes];
  const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  if (n <= 0) return {};
  const std::string text(buffer, static_cast<std::size_t>(n));
  return text.substr(0, text.find('\n'));
}

pid_t StartTavrex(const std::string& program, const std::string& path, int errorFd) {
  // A path that starts with "-" must not read as an option.
  const std::string argument = path.front() == '-' ? "./" + path : path;
  platform::SpawnRequest request(program, {"tavrex", argument});
  if (errorFd >= 0) request.Dup(errorFd, STDERR_FILENO);
  return request.Start();
}

}  // namespace

ReadOutcome TavrexReader::Read(const std::string& path) {
  ReadOutcome outcome;
  const std::string program = platform::FindProgram("tavrex");
  if (program.empty()) {
    outcome.found = false;
    return outcome;
  }
  const int errorFd = memfd_create("tavrex-errors", MFD_CLOEXEC);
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
    outcome.errorLine = FirstLineOf(errorFd);
    close(errorFd);
  }
  // The menu ends by a terminating signal now that tavrex is gone, once it has given the display back.
  outcome.signal = platform::ReceivedSignal();
  return outcome;
}

}  // namespace menu
