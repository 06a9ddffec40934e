// The spawn request and its one call of posix_spawn.
#include "platform/system/process_spawn.hpp"

#include <spawn.h>

#include <cerrno>
#include <csignal>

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

constexpr int kDefaultedSignals[] = {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU};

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

pid_t SpawnRequest::Start() const {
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

}  // namespace platform
