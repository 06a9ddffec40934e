// The intro's end-to-end fixture: a copy of the sample magazine disk in a
// scratch directory, and the real executable started on it in a
// pseudo-terminal of a chosen size. Runs go in real time.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "rig/pty_terminal.hpp"
#include "tests/support/intro_walk.hpp"
#include "tests/support/scratch_dir.hpp"

namespace intro_e2e {

class IntroDisk : public ::testing::Test {
 protected:
  IntroDisk() {
    namespace fs = std::filesystem;
    fs::copy(SAMPLE_DISK, disk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // The sample disk's MAIN.TBC starts the disk menu by name, which the intro
  // finds for it beside itself; buildOnPath puts the build folder on PATH as well.
  void Start(e2e::PtyTerminal& on, bool buildOnPath = true) {
    e2e::RunOptions options;
    options.cwd = disk.Path();
    options.unset = {"NO_COLOR"};
    const char* path = std::getenv("PATH");
    const std::string userPath = path != nullptr ? path : "/usr/bin:/bin";
    options.env = {"PATH=" + (buildOnPath ? std::string(BUILD_DIR) + ":" + userPath : std::string("/usr/bin:/bin"))};
    ASSERT_TRUE(on.Start(INTRO_EXE, options));
  }
  void Start() { Start(term); }
  // From the title screen's prompt through the remarks page to the hand-over.
  void PassTitleAndRemarks(e2e::PtyTerminal& on) {
    test_support::Walk(on, "Toets <Enter --->", "OPMERKINGEN BIJ DEZE DISKETTE");
  }
  static void ExpectModesGivenBack(const e2e::PtyTerminal& on) {
    EXPECT_EQ(on.Modes().c_lflag, on.ModesBefore().c_lflag);
    EXPECT_EQ(on.Modes().c_iflag, on.ModesBefore().c_iflag);
    EXPECT_FALSE(on.AltScreen());
  }
  test_support::ScratchDir disk;
  e2e::PtyTerminal term{25, 80};
};

}  // namespace intro_e2e
