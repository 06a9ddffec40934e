// posix_spawn with file actions: the child's descriptors are set up by the
// spawn itself, so nothing runs between fork and exec that qel wrote.
#include "launcher/disk_tools.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "launcher/disk_limits.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/system_text.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/signal_relay.hpp"

namespace launcher {

namespace {

constexpr std::array<std::string_view, 3> kToolFolders = {"/usr/local/bin", "/usr/bin", "/bin"};
constexpr std::size_t kMaxToolErrors = 4096;

struct ToolPackage {
  std::string_view tool;
  std::string_view package;
};
constexpr std::array<ToolPackage, 5> kPackages = {
    {{"mdir", "mtools"}, {"mcopy", "mtools"}, {"unzip", "unzip"}, {"lsar", "unar"}, {"unar", "unar"}}};

// What the tools write when a write of theirs found no room (mtools, unzip
// and unar take the system's words, unzip adds its own).
constexpr std::array<std::string_view, 3> kNoSpaceWords = {"No space left on device", "Disk quota exceeded",
                                                           "disk full"};

// The tools' environment: nothing of the user's (UNZIP and ZIPINFO options,
// MTOOLSRC) may change what they do; names come out as UTF-8.
const std::vector<std::string> kToolEnvironment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "MTOOLS_SKIP_CHECK=1"};

// Drains the tool's two pipes until both are closed. A tool that writes past
// kMaxToolOutput is stopped there, with whatever it started: no tool of ours
// says that much, but one that asks a question of its empty input again and
// again never ends by itself.
void DrainPipes(pid_t pid, int outFd, int errFd, ToolResult& result) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  int open = 2;
  std::size_t written = 0;
  char buffer[65536];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = platform::ReadSome(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        fds[i].fd = -1;
        --open;
        continue;
      }
      std::string& to = i == 0 ? result.output : result.errors;
      const std::size_t cap = i == 0 ? kMaxToolOutput : kMaxToolErrors;
      const std::size_t room = cap - std::min(to.size(), cap);
      to.append(buffer, std::min(static_cast<std::size_t>(n), room));
      written += static_cast<std::size_t>(n);
      if (written > kMaxToolOutput && !result.outputCut) {
        result.outputCut = true;
        kill(-pid, SIGKILL);  // the tool leads a session, so its group is its own
      }
    }
  }
}

// The spawn itself, with the file-size limit in force for the child only
// (limits are inherited; qel's own is put back at once). The soft limit
// goes down to the tool's limit, never up past the user's.
pid_t SpawnTool(const std::string& path, const ToolRun& run, int outFd, int errFd, ToolResult& result) {
  std::vector<std::string> argv = {run.tool};
  argv.insert(argv.end(), run.args.begin(), run.args.end());
  platform::SpawnRequest request(path, std::move(argv));
  request.Environment(kToolEnvironment).Open(STDIN_FILENO, "/dev/null", O_RDONLY).Dup(outFd, STDOUT_FILENO);
  request.Dup(errFd, STDERR_FILENO).OwnSession();
  if (run.diskFd >= 0) request.Dup(run.diskFd, kToolDiskFd);
  if (!run.workDir.empty()) request.WorkDir(run.workDir);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const bool lower = run.fileSizeLimit != 0 && (saved.rlim_cur == RLIM_INFINITY || run.fileSizeLimit < saved.rlim_cur);
  if (!lower && saved.rlim_cur != RLIM_INFINITY) result.userFileLimit = saved.rlim_cur;
  if (lower) {
    rlimit limited = saved;
    limited.rlim_cur = run.fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  const pid_t pid = request.Start();
  if (lower) setrlimit(RLIMIT_FSIZE, &saved);
  return pid;
}

// How a tool that gave no reason ended, for its failure's words.
std::string HowItEnded(const ToolResult& result) {
  if (!result.started) return "niet te starten";
  if (result.outputCut) return "gestopt na meer dan " + std::to_string(kMaxToolOutput >> 20) + " MB aan uitvoer";
  if (WIFSIGNALED(result.waitStatus)) return "gestopt door signaal " + std::to_string(WTERMSIG(result.waitStatus));
  return "afsluitwaarde " + std::to_string(platform::ExitCodeOf(result.waitStatus));
}

bool SaysNoSpace(const ToolResult& result) {
  for (std::string_view words : kNoSpaceWords) {
    if (result.errors.find(words) != std::string::npos || result.output.find(words) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::string LastLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  const std::size_t start = text.rfind('\n');
  return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

bool ToolResult::Succeeded() const { return started && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0; }

std::string FindTool(std::string_view tool) {
  for (std::string_view folder : kToolFolders) {
    const std::string path = std::string(folder) + "/" + std::string(tool);
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

std::string_view PackageOf(std::string_view tool) {
  for (const ToolPackage& known : kPackages) {
    if (known.tool == tool) return known.package;
  }
  return tool;
}

std::uint64_t UserFileSizeLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return limit.rlim_cur;
}

CopyResult ToolFailure(const ToolResult& result, std::string_view tool, std::string_view reason) {
  if (!result.found) return {CopyProblem::ToolMissing, std::string(PackageOf(tool))};
  if (platform::ReceivedSignal() != 0) return {CopyProblem::Interrupted, {}};
  if (result.started && WIFSIGNALED(result.waitStatus) && WTERMSIG(result.waitStatus) == SIGXFSZ) {
    if (result.userFileLimit != 0) return {CopyProblem::FileLimit, std::to_string(result.userFileLimit)};
    return {CopyProblem::TooLarge, {}};
  }
  if (SaysNoSpace(result)) {
    // A tool that carries on after SIGXFSZ (unzip) takes the failed write for a full disk.
    const bool pastLimit = result.userFileLimit != 0 && !result.workDir.empty() && !FileSystemFull(result.workDir);
    if (pastLimit) return {CopyProblem::FileLimit, std::to_string(result.userFileLimit)};
    return {CopyProblem::NoRoom, platform::ReasonText(ENOSPC)};
  }
  return {CopyProblem::Damaged, std::string(tool) + ": " + (reason.empty() ? HowItEnded(result) : std::string(reason))};
}

ToolResult RunTool(const ToolRun& run) {
  ToolResult result;
  result.workDir = run.workDir;
  const std::string path = FindTool(run.tool);
  result.found = !path.empty();
  if (!result.found) return result;
  int out[2];
  int err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return result;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return result;
  }
  const pid_t pid = SpawnTool(path, run, out[1], err[1], result);
  close(out[1]);
  close(err[1]);
  if (pid > 0) {
    platform::RelayTo(pid);
    result.started = true;
    DrainPipes(pid, out[0], err[0], result);
    result.waitStatus = platform::WaitForChild(pid);
  }
  close(out[0]);
  close(err[0]);
  return result;
}

}  // namespace launcher
