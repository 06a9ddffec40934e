// tavrex's standard error goes to an anonymous memory file (memfd), which
// never fills up and is read once tavrex has ended.
#include "menu/tavrex_reader.hpp"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/system/fd_io.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/text/dos_files.hpp"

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
  // A terminating signal ends the menu now that tavrex is gone, through the
  // handlers that were there before (the terminal's, which give it back).
  if (const int sig = platform::ReceivedSignal(); sig != 0) raise(sig);
  return outcome;
}

}  // namespace menu
