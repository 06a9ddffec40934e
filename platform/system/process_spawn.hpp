// Starting another program: always with an argument vector, never a shell
// unless the caller runs one by name. The child's descriptors, its folder,
// its process group or session and its signals are set up by posix_spawn
// itself, so no code of ours runs between fork and exec; only a child that is
// to die with this process (the kernel's parent-death signal, which
// posix_spawn cannot ask for) is forked, and its side makes nothing but
// async-signal-safe calls before the exec. The child always starts with no
// signal blocked.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

class SpawnRequest {
 public:
  // program: the path to execute; argv: its arguments, argv[0] included.
  SpawnRequest(std::string program, std::vector<std::string> argv);

  // The child's environment ("NAME=value"); without it, this process's.
  SpawnRequest& Environment(std::vector<std::string> environment);
  // The child's working directory.
  SpawnRequest& WorkDir(std::string folder);
  // File actions, carried out in the order given: dup2(from, to), and
  // open(path, flags) as descriptor fd.
  SpawnRequest& Dup(int from, int to);
  SpawnRequest& Open(int fd, std::string path, int flags);
  // Every descriptor above fd is closed in the child.
  SpawnRequest& CloseAbove(int fd);
  // The child leads a process group of its own (it can be signalled as a
  // whole), or a session of its own (no controlling terminal to ask on).
  SpawnRequest& OwnProcessGroup();
  SpawnRequest& OwnSession();
  // SIGPIPE, the terminating and the job-control signals take their default
  // action in the child, whatever this process set.
  SpawnRequest& DefaultSignals();
  // The kernel ends the child with SIGKILL when this process dies, however
  // it dies (kill -9 included), so it never outlives it.
  SpawnRequest& DiesWithParent();

  // Starts the child: its process id, or -1 with errno set.
  pid_t Start() const;

 private:
  // Start for a child that dies with its parent: fork, the set-up by hand, exec.
  pid_t StartForked() const;
  struct FileAction {
    int fd;
    int from;          // -1 for an open
    std::string path;  // for an open
    int flags;
  };
  std::string program_;
  std::vector<std::string> argv_;
  std::vector<std::string> environment_;
  bool ownEnvironment_ = false;
  std::string workDir_;
  std::vector<FileAction> actions_;
  int closeAbove_ = -1;
  bool ownGroup_ = false;
  bool ownSession_ = false;
  bool defaultSignals_ = false;
  bool diesWithParent_ = false;
};

// Runs program in this process's place with argv (argv[0] included), after
// what stdio holds is written; returns only when that fails (errno set).
void ExecInPlace(const std::string& program, std::vector<std::string> argv);

}  // namespace platform
