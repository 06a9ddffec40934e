// The intro end to end: the real executable in a pseudo-terminal behind a
// terminal emulator, in real time, on a copy of the sample magazine disk.
// One full run from the picture to the menu module, and the short ways out
// (a missing picture file, Ctrl-C).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "tests/e2e/pty_terminal.hpp"
#include "tests/intro/intro_test_support.hpp"

namespace {

namespace fs = std::filesystem;

class IntroE2e : public ::testing::Test {
 protected:
  IntroE2e() {
    fs::copy(SAMPLE_DISK, disk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  void Start() {
    e2e::RunOptions options;
    options.cwd = disk.Path();
    options.unset = {"NO_COLOR"};
    // The sample disk's MAIN.TBC starts the disk menu from PATH.
    const char* path = std::getenv("PATH");
    options.env = {std::string("PATH=") + BUILD_DIR + ":" + (path != nullptr ? path : "/usr/bin:/bin")};
    ASSERT_TRUE(term.Start(INTRO_EXE, options));
  }
  void ExpectModesGivenBack() {
    EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
    EXPECT_EQ(term.Modes().c_iflag, term.ModesBefore().c_iflag);
    EXPECT_FALSE(term.AltScreen());
  }
  intro_test::TempDisk disk;
  e2e::PtyTerminal term{25, 80};
};

TEST_F(IntroE2e, FromThePictureToTheMenuModule) {
  Start();
  // The picture in yellow on blue.
  ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 3000)) << term.ScreenText();
  EXPECT_EQ(term.Cell(1, 1).glyph, "╔");
  EXPECT_EQ(term.Cell(1, 1).bg, 4);
  EXPECT_EQ(term.Cell(1, 1).fg, 11);
  // The notice, in two stages.
  ASSERT_TRUE(term.WaitForText("Deze programmadiskette", 4000)) << term.ScreenText();
  ASSERT_TRUE(term.WaitForText("verboden!", 5000)) << term.ScreenText();
  // The title screen with the blinking prompt.
  ASSERT_TRUE(term.WaitForText("Toets <Enter --->", 9000)) << term.ScreenText();
  EXPECT_NE(term.RowText(3).find("- PERSONAL COMPUTER VARNIMODE -"), std::string::npos);
  EXPECT_TRUE(term.Cell(25, 63).blink);
  EXPECT_EQ(term.Cell(25, 63).glyph, "T");
  term.Settle(300);  // let the logo twinkle a little
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("OPMERKINGEN BIJ DEZE DISKETTE", 3000)) << term.ScreenText();
  EXPECT_EQ(term.Cell(1, 2).bg, 4);
  term.Press("x");
  ASSERT_TRUE(term.WaitForText("Inhoud van deze diskette", 4000)) << term.ScreenText();
  ASSERT_TRUE(term.WaitForText("Esc of q: stoppen", 2000)) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("GWBASIC voor beginners - Les 3"), std::string::npos);
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(3000));
  EXPECT_EQ(term.ExitCode(), 0);
}

TEST_F(IntroE2e, MissingPictureReportsOnRow2) {
  fs::remove(disk.File("R.ASC"));
  Start();
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 1);
  EXPECT_EQ(term.RowText(2).substr(0, 24), "Error 53 at pgm-ctr: 200");
  EXPECT_EQ(term.RowText(1), std::string(80, ' '));
  ExpectModesGivenBack();
}

TEST_F(IntroE2e, CtrlCStopsAtOnceWithTheScreenLeftStanding) {
  Start();
  ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 3000)) << term.ScreenText();
  term.Press("C-c");
  ASSERT_TRUE(term.WaitForExit(1000));
  EXPECT_EQ(term.TermSignal(), SIGINT);
  EXPECT_EQ(term.Cell(1, 1).glyph, "╔");
  ExpectModesGivenBack();
}

}  // namespace
