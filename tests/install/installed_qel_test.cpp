// The installed qel, with the folders it was built from moved away
// (prepare_install.sh makes the prefix): without an argument it runs the
// installed sample disk from the intro to the menu, an article opens in the
// installed tavrex, and nothing is left behind; qel --web writes the
// installed disk with the installed player. PATH holds only the system's
// folders, so qel must find its programs from its own place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "rig/pty_terminal.hpp"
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
  ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 5000)) << term.ScreenText();
  ASSERT_TRUE(term.WaitForText("Toets <Enter --->", 16000)) << term.ScreenText();
  term.Settle(300);  // the wait throws away keys typed before it begins
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("OPMERKINGEN BIJ DEZE DISKETTE", 4000)) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(term.WaitForText("Esc of q: stoppen", 5000)) << term.ScreenText();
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

}  // namespace
