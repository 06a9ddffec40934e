// From "qel --window" to the intro's first frame in the window (goal: at
// most 150 ms), on SDL's dummy driver, which writes each frame it is given
// as a BMP file into the program's folder (SDL_VIDEO_DUMMY_SAVE_FRAMES): the
// time runs from the start of qel until the first frame's file is complete.
// That is qel's start, its hand-over to qel-window, the font read with
// FreeType, SDL and the window opened, the sample disk copied into the
// private folder and the intro's opening picture drawn. Each run is ended
// with SIGTERM, after which its private folder must be gone.
//
//   window_launch_bench [RUNS]   (default 15)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "window_launch_bench: %s\n", why.c_str());
  std::exit(1);
}

// True when a frame file below folder is written whole (its size as its header says).
bool FrameWritten(const std::string& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != ".bmp") continue;
    std::ifstream file(it->path(), std::ios::binary);
    unsigned char header[6] = {};
    if (!file.read(reinterpret_cast<char*>(header), 6)) continue;
    const std::uintmax_t promised = header[2] | header[3] << 8 | header[4] << 16 | std::uintmax_t{header[5]} << 24;
    if (fs::file_size(it->path(), error) == promised) return true;
  }
  return false;
}

pid_t StartQel(const std::string& tmp) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("TMPDIR=") && !entry.starts_with("SDL_") && !entry.starts_with("NO_COLOR=")) env.push_back(entry);
  }
  env.insert(env.end(), {"TMPDIR=" + tmp, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_VIDEO_DUMMY_SAVE_FRAMES=1"});
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = QEL_EXE;
  std::string window = "--window";
  std::string disk = SAMPLE_DISK;
  char* argv[] = {program.data(), window.data(), disk.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

double TimeToFirstFrame(const std::string& tmp) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = StartQel(tmp);
  if (pid < 0) Fail("cannot start qel");
  while (!FrameWritten(tmp)) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
      kill(pid, SIGKILL);
      Fail("no frame in 10 seconds");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const auto end = std::chrono::steady_clock::now();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!fs::is_empty(tmp)) Fail("qel left its private folder behind");
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  test_support::ScratchDir scratch;
  const std::string tmp = scratch.MakeDir("tmp");
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(TimeToFirstFrame(tmp));
  std::sort(times.begin(), times.end());
  std::printf("runs: %d\n", runs);
  std::printf("qel --window, to the intro's first frame: median %.1f ms (min %.1f, max %.1f; goal: at most 150 ms)\n",
              times[times.size() / 2], times.front(), times.back());
  return 0;
}
