// The spawn request: one call of posix_spawn, or for a child that dies with
// its parent a fork whose child sets itself up as posix_spawn would and
// reports a failed set-up or exec through a close-on-exec pipe.
#include "platform/system/process_spawn.hpp"

#include <fcntl.h>
#include <spawn.h>
#if defined(__GLIBC__)
#include <sys/prctl.h>
#endif
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

extern char** environ;

namespace platform {

namespace {

std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// Every descriptor from fd on closed in the child: glibc's own file action.
// A C library without it (a web page's, which starts no program at all)
// has the start refused rather than leave them open.
bool AddCloseFrom(posix_spawn_file_actions_t& actions, int fd) {
#if defined(__GLIBC__)
  return posix_spawn_file_actions_addclosefrom_np(&actions, fd) == 0;
#else
  (void)actions;
  (void)fd;
  return false;
#endif
}

constexpr int kDefaultedSignals[] = {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGXFSZ, SIGTSTP, SIGTTIN, SIGTTOU};

}  // namespace

SpawnRequest::SpawnRequest(std::string program, std::vector<std::string> argv)
    : program_(std::move(program)), argv_(std::move(argv)) {}

SpawnRequest& SpawnRequest::Environment(std::vector<std::string> environment) {
  environment_ = std::move(environment);
  ownEnvironment_ = true;
  return *this;
}

SpawnRequest& SpawnRequest::WorkDir(std::string folder) {
  workDir_ = std::move(folder);
  return *this;
}

SpawnRequest& SpawnRequest::Dup(int from, int to) {
  actions_.push_back({to, from, {}, 0});
  return *this;
}

SpawnRequest& SpawnRequest::Open(int fd, std::string path, int flags) {
  actions_.push_back({fd, -1, std::move(path), flags});
  return *this;
}

SpawnRequest& SpawnRequest::CloseAbove(int fd) {
  closeAbove_ = fd;
  return *this;
}

SpawnRequest& SpawnRequest::OwnProcessGroup() {
  ownGroup_ = true;
  return *this;
}

SpawnRequest& SpawnRequest::OwnSession() {
  ownSession_ = true;
  return *this;
}

SpawnRequest& SpawnRequest::DefaultSignals() {
  defaultSignals_ = true;
  return *this;
}

SpawnRequest& SpawnRequest::DiesWithParent() {
  diesWithParent_ = true;
  return *this;
}

pid_t SpawnRequest::Start() const {
  if (diesWithParent_) return StartForked();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const FileAction& action : actions_) {
    if (action.from >= 0) {
      posix_spawn_file_actions_adddup2(&actions, action.from, action.fd);
    } else {
      posix_spawn_file_actions_addopen(&actions, action.fd, action.path.c_str(), action.flags, 0);
    }
  }
  if (closeAbove_ >= 0 && !AddCloseFrom(actions, closeAbove_ + 1)) {
    posix_spawn_file_actions_destroy(&actions);
    errno = ENOSYS;
    return -1;
  }
  if (!workDir_.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir_.c_str());

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  short flags = POSIX_SPAWN_SETSIGMASK;
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  if (defaultSignals_) {
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : kDefaultedSignals) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    flags |= POSIX_SPAWN_SETSIGDEF;
  }
  if (ownSession_) {
    flags |= POSIX_SPAWN_SETSID;
  } else if (ownGroup_) {
    posix_spawnattr_setpgroup(&attributes, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  posix_spawnattr_setflags(&attributes, flags);

  const std::vector<char*> argv = Pointers(argv_);
  const std::vector<char*> environment = ownEnvironment_ ? Pointers(environment_) : std::vector<char*>();
  pid_t pid = -1;
  const int error = posix_spawn(&pid, program_.c_str(), &actions, &attributes, argv.data(),
                                ownEnvironment_ ? environment.data() : environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return pid;
}

#if defined(__GLIBC__)
namespace {

// What the forked child does, all of it made before the fork.
struct ChildPlan {
  const char* program;
  char* const* argv;
  char* const* environment;
  pid_t parent;
  bool ownGroup, ownSession, useDefaults;
  std::vector<int> fds, froms, flags;  // the file actions: dup2(from, fd), or open(path, flags) as fd
  std::vector<const char*> paths;
  int closeAbove;
  const char* workDir;  // "" for none
};

// Every descriptor above fd closed, by the kernel's close_range.
bool CloseAbove(int fd) { return syscall(SYS_close_range, fd + 1, ~0U, 0) == 0; }

// The forked child's side: async-signal-safe calls only. Returns the errno
// of the step that failed (the exec's, when it returns).
int SetUpAndExec(const ChildPlan& plan) {
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return errno;
  if (getppid() != plan.parent) return ESRCH;  // the parent died before the signal was asked for
  if (plan.ownSession ? setsid() < 0 : plan.ownGroup && setpgid(0, 0) != 0) return errno;
  for (std::size_t i = 0; i < plan.fds.size(); ++i) {
    if (plan.froms[i] >= 0) {
      if (dup2(plan.froms[i], plan.fds[i]) < 0) return errno;
      continue;
    }
    const int fd = open(plan.paths[i], plan.flags[i], 0);
    if (fd < 0) return errno;
    if (fd != plan.fds[i] && (dup2(fd, plan.fds[i]) < 0 || close(fd) != 0)) return errno;
  }
  if (plan.closeAbove >= 0 && !CloseAbove(plan.closeAbove)) return errno;
  if (plan.workDir[0] != '\0' && chdir(plan.workDir) != 0) return errno;
  if (plan.useDefaults) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig : kDefaultedSignals) sigaction(sig, &byDefault, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(plan.program, plan.argv, plan.environment);
  return errno;
}

// Waits for the report of a forked child: 0 once it has become the program
// (the pipe closed by the exec), else the errno of the step that failed.
int ChildReport(int fd) {
  int error = 0;
  ssize_t n;
  while ((n = read(fd, &error, sizeof error)) < 0 && errno == EINTR) {
  }
  return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

pid_t SpawnRequest::StartForked() const {
  const std::vector<char*> argv = Pointers(argv_);
  const std::vector<char*> environment = ownEnvironment_ ? Pointers(environment_) : std::vector<char*>();
  ChildPlan plan{program_.c_str(), argv.data(), ownEnvironment_ ? environment.data() : environ, getpid(),
                 ownGroup_, ownSession_, defaultSignals_, {}, {}, {}, {}, closeAbove_, workDir_.c_str()};
  for (const FileAction& action : actions_) {
    plan.fds.push_back(action.fd);
    plan.froms.push_back(action.from);
    plan.paths.push_back(action.path.c_str());
    plan.flags.push_back(action.flags);
  }
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  // No handler of ours may run in the child before its signals are set up.
  sigset_t all, previous;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &previous);
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    const int error = SetUpAndExec(plan);
    [[maybe_unused]] const ssize_t n = write(report[1], &error, sizeof error);
    _exit(127);
  }
  const int forkError = errno;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  close(report[1]);
  const int error = pid < 0 ? forkError : ChildReport(report[0]);
  close(report[0]);
  if (error == 0) return pid;
  // The child never became the program: it has ended, and is reaped here.
  while (pid > 0 && waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  errno = error;
  return -1;
}

#else
// Only Linux's kernel has the parent-death signal (a web page starts no program at all).
pid_t SpawnRequest::StartForked() const {
  errno = ENOSYS;
  return -1;
}
#endif

void ExecInPlace(const std::string& program, std::vector<std::string> argv) {
  std::vector<char*> words;
  for (std::string& word : argv) words.push_back(word.data());
  words.push_back(nullptr);
  std::fflush(nullptr);
  execv(program.c_str(), words.data());
}

}  // namespace platform
