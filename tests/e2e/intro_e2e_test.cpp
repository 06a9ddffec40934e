// The intro end to end: the real executable in a pseudo-terminal behind a
// terminal emulator, in real time, on a copy of the sample magazine disk.
// One full run from the picture to the menu module, the error reports with
// their explanation on standard error below the picture (a missing file, a
// module that cannot be started), and Ctrl-C.
#include <csignal>
#include <filesystem>

#include "tests/e2e/intro_e2e_support.hpp"

namespace {

namespace fs = std::filesystem;
using IntroE2e = intro_e2e::IntroDisk;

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

TEST_F(IntroE2e, MissingPictureReportsOnRow2AndSaysWhichFile) {
  fs::remove(disk.File("R.ASC"));
  Start();
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 1);
  EXPECT_EQ(term.RowText(1), std::string(80, ' '));
  EXPECT_EQ(term.RowText(2).substr(0, 24), "Error 53 at pgm-ctr: 200");
  const std::string explanation = "intro: het bestand R.ASC ontbreekt in de map " + disk.Path();
  EXPECT_EQ(term.RowText(3).substr(0, explanation.size()), explanation);
  EXPECT_EQ(term.CursorRow(), 4);
  EXPECT_EQ(term.CursorColumn(), 1);
  ExpectModesGivenBack(term);
}

TEST_F(IntroE2e, MissingRemarksReportBelowTheNoticeAndExplainBelowThePicture) {
  fs::remove(disk.File("REMS.ASC"));
  e2e::PtyTerminal tall(30, 80);
  Start(tall);
  ASSERT_TRUE(tall.WaitForExit(9000)) << tall.ScreenText();
  EXPECT_EQ(tall.ExitCode(), 1);
  EXPECT_NE(tall.RowText(16).find("verboden!"), std::string::npos);
  EXPECT_EQ(tall.RowText(18).substr(0, 24), "Error 53 at pgm-ctr: 409");
  EXPECT_EQ(tall.Cell(25, 1).bg, 4);  // the picture's blue last row stands
  const std::string explanation = "intro: het bestand REMS.ASC ontbreekt in de map " + disk.Path();
  EXPECT_EQ(tall.RowText(26).substr(0, explanation.size()), explanation);
  EXPECT_EQ(tall.CursorRow(), 27);
  ExpectModesGivenBack(tall);
}

TEST_F(IntroE2e, ModuleWithAMissingInterpreterIsReportedOnTheIntrosScreen) {
  disk.Write("MAIN.TBC", "#!/geen/tolk\necho gestart\n", 0755);
  e2e::PtyTerminal tall(30, 80);
  Start(tall);
  PassTitleAndRemarks(tall);
  ASSERT_TRUE(tall.WaitForExit(5000)) << tall.ScreenText();
  EXPECT_EQ(tall.ExitCode(), 1);
  // The line end from row 25 scrolled rows 1-24 once: the Q's full bar of row 2 is on row 1.
  EXPECT_EQ(tall.RowText(24).substr(0, 26), "Error 206 at pgm-ctr: 907 ");
  for (int column : {60, 64, 79}) EXPECT_EQ(tall.Cell(1, column).glyph, "█") << column;
  EXPECT_EQ(tall.Cell(1, 1).glyph, " ");
  const std::string explanation =
      "intro: MAIN.TBC kan niet gestart worden: de interpreter /geen/tolk bestaat niet";
  EXPECT_EQ(tall.RowText(25).substr(0, explanation.size()), explanation);
  EXPECT_EQ(tall.CursorRow(), 26);
  ExpectModesGivenBack(tall);
}

TEST_F(IntroE2e, CtrlCStopsAtOnceAndTheCursorGoesBelowThePicture) {
  struct Case {
    int rows;
    int scrolled;  // rows the picture moved up
    int cursorRow;
  };
  // A display as high as the screen scrolls once to give the prompt a row of its own.
  for (const Case c : {Case{25, 1, 25}, Case{30, 0, 26}}) {
    SCOPED_TRACE(c.rows);
    e2e::PtyTerminal on(c.rows, 80);
    Start(on);
    ASSERT_TRUE(on.WaitForText("Een uitgave van Hemvar Delta", 3000)) << on.ScreenText();
    on.Press("C-c");
    ASSERT_TRUE(on.WaitForExit(1000));
    EXPECT_EQ(on.TermSignal(), SIGINT);
    EXPECT_EQ(on.Cell(1, 1).glyph, c.scrolled ? "║" : "╔");  // the picture's second or first row
    EXPECT_EQ(on.Cell(25 - c.scrolled, 1).bg, 4);           // the picture's blue last row
    EXPECT_EQ(on.CursorRow(), c.cursorRow);
    EXPECT_EQ(on.CursorColumn(), 1);
    EXPECT_EQ(on.RowText(c.cursorRow), std::string(80, ' '));
    ExpectModesGivenBack(on);
  }
}

}  // namespace
