// The installed qel, with the folders it was built from moved away
// (prepare_install.sh makes the prefix): without an argument it runs the
// installed sample disk from the intro to the menu, an article opens in the
// installed tavrex, and nothing is left behind; qel --web writes the
// installed disk with the installed player. PATH holds only the system's
// folders, so qel must find its programs from its own place. The installed
// qel --window and tavrex --window reach the installed window program (on
// SDL's dummy driver, whose frames are written as files).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/intro_walk.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(InstalledQel, RunsTheInstalledDiskFromTheIntroToAnArticleAndBack) {
  const char* prefix = std::getenv("QEL_PREFIX");
  ASSERT_NE(prefix, nullptr) << "QEL_PREFIX names the prefix prepare_install.sh made";
  test_support::ScratchDir tmp;
  e2e::PtyTerminal term(25, 80);
  e2e::RunOptions options;
  options.cwd = "/";
  options.env = {"PATH=/usr/bin:/bin", "TMPDIR=" + tmp.Path()};
  options.unset = {"NO_COLOR"};
  ASSERT_TRUE(term.Start(std::string(prefix) + "/bin/qel", options));
  test_support::WalkIntoTheMenu(term);
  EXPECT_NE(term.ScreenText().find("QEL - Jaargang 2 Nr. 2 - September 1991"), std::string::npos);
  term.Press("1");
  ASSERT_TRUE(term.WaitForText("Totaal:", 3000)) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("VOORWOORD"), std::string::npos);
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText("Esc of q: stoppen", 3000)) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit(3000));
  EXPECT_EQ(term.ExitCode(), 0);
  EXPECT_TRUE(fs::is_empty(tmp.Path()));
}

TEST(InstalledQel, WritesTheInstalledDiskAsAWebPageWithTheInstalledPlayer) {
  const char* prefix = std::getenv("QEL_PREFIX");
  ASSERT_NE(prefix, nullptr);
  if (!fs::exists(std::string(prefix) + "/share/qel/web/qel-player.wasm")) GTEST_SKIP() << "built without the web player";
  test_support::ScratchDir tmp;
  const auto result = test_support::RunProcess(
      {std::string(prefix) + "/bin/qel", "--web", std::string(prefix) + "/share/qel/disk", tmp.File("site")}, "/",
      {"PATH=/usr/bin:/bin", "TMPDIR=" + tmp.Path()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::is_regular_file(tmp.File("site/index.html")));
  EXPECT_TRUE(fs::is_regular_file(tmp.File("site/qel-player.wasm")));
  EXPECT_TRUE(fs::is_regular_file(tmp.File("site/disk/R.ASC")));
}

// Starts program with args in cwd on SDL's dummy driver, which writes each
// frame as a BMP file in the program's folder; true when a frame shows below
// watch within 10 seconds. The program is then ended by SIGTERM.
bool ShowsAFrame(const std::string& program, std::vector<std::string> args, const std::string& cwd,
                 const std::string& tmp, const std::string& watch) {
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "TMPDIR=" + tmp, "SDL_VIDEODRIVER=dummy",
                                  "SDL_AUDIODRIVER=dummy", "SDL_VIDEO_DUMMY_SAVE_FRAMES=1", "HOME=" + tmp};
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = -1;
  const bool started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return false;
  bool frame = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!frame && std::chrono::steady_clock::now() < end) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(watch, error), last; !error && it != last; it.increment(error)) {
      frame = frame || it->path().extension() == ".bmp";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return frame;
}

TEST(InstalledQel, TheWindowOfQelAndOfTavrexIsInstalled) {
  const char* prefix = std::getenv("QEL_PREFIX");
  ASSERT_NE(prefix, nullptr);
  test_support::ScratchDir tmp;
  EXPECT_TRUE(ShowsAFrame(std::string(prefix) + "/bin/qel", {"--window"}, "/", tmp.Path(), tmp.Path()));
  EXPECT_TRUE(fs::is_empty(tmp.Path())) << "the private folder is gone";
  const std::string article = std::string(prefix) + "/share/qel/disk/KLOK.TXT";
  EXPECT_TRUE(ShowsAFrame(std::string(prefix) + "/bin/tavrex", {"--window", article}, tmp.Path(), tmp.Path(), tmp.Path()));
}

}  // namespace
