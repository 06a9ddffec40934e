// The intro end to end: the real executable in a pseudo-terminal behind a
// terminal emulator, in real time, on a copy of the sample magazine disk.
// One full run from the picture to the menu module, the error reports with
// their explanation on standard error below the picture (a missing file, a
// module that cannot be started), and Ctrl-C.
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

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

// A terminal that stays smaller than the screen: error 5 where the sweep
// after the copy notice first goes past it (its first move on a narrow one,
// one column short too, the bottom row on a low one), the report in view,
// the size explained below.
TEST_F(IntroE2e, ATerminalTooSmallStopsWithError5AtTheSweep) {
  e2e::PtyTerminal narrow(25, 60), oneShort(25, 79), low(24, 80);
  Start(narrow);
  Start(oneShort);
  Start(low);
  for (e2e::PtyTerminal* on : {&narrow, &oneShort, &low}) {
    SCOPED_TRACE(std::to_string(on->Columns()) + " x " + std::to_string(on->Rows()));
    ASSERT_TRUE(on->WaitForExit(15000)) << on->ScreenText();
    EXPECT_EQ(on->ExitCode(), 1);
    int report = 0, explanation = 0, notice = 0;
    for (int row = 1; row <= on->Rows(); ++row) {
      const std::string text = on->RowText(row);
      if (text.starts_with("Error 5 at pgm-ctr: 411")) report = row;
      if (text.starts_with("intro: een scherm van 80 kolommen en 25 regels is nodig")) explanation = row;
      if (text.find("verboden!") != std::string::npos) notice = row;
    }
    EXPECT_GT(report, 0) << on->ScreenText();
    EXPECT_GT(explanation, report) << on->ScreenText();
    if (on != &low) {
      EXPECT_EQ(report, notice + 2);  // at once: on the row after the notice's line end
    }
    ExpectModesGivenBack(*on);
  }
}

TEST_F(IntroE2e, ADosProgramAsModuleIsAProgramForAnotherMachine) {
  disk.Write("MAIN.TBC", std::string("MZ\x90\0\x03\0\0\0", 8), 0755);
  e2e::PtyTerminal tall(30, 80);
  Start(tall);
  PassTitleAndRemarks(tall);
  ASSERT_TRUE(tall.WaitForExit(5000)) << tall.ScreenText();
  EXPECT_EQ(tall.ExitCode(), 1);
  EXPECT_EQ(tall.RowText(24).substr(0, 26), "Error 205 at pgm-ctr: 907 ");
  const std::string explanation = "intro: MAIN.TBC is een programma voor DOS; dat draait niet op deze computer";
  EXPECT_EQ(tall.RowText(25).substr(0, explanation.size()), explanation);
}

TEST_F(IntroE2e, CtrlCStopsAtOnceAndTheCursorGoesBelowThePictureWithoutScrollingIt) {
  struct Case {
    int rows;
    int cursorRow;
  };
  // A display as high as the screen gives up its last row, which is cleared; rows 1-24 stay.
  for (const Case c : {Case{25, 25}, Case{30, 26}}) {
    SCOPED_TRACE(c.rows);
    e2e::PtyTerminal on(c.rows, 80);
    Start(on);
    ASSERT_TRUE(on.WaitForText("Een uitgave van Hemvar Delta", 3000)) << on.ScreenText();
    on.Settle(100);  // the whole frame, not the part of it read so far
    std::vector<std::string> picture;
    for (int row = 1; row <= 24; ++row) picture.push_back(on.RowText(row));
    on.Press("C-c");
    ASSERT_TRUE(on.WaitForExit(1000));
    EXPECT_EQ(on.TermSignal(), SIGINT);
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(on.RowText(row), picture[static_cast<size_t>(row - 1)]) << row;
    EXPECT_EQ(on.Cell(1, 1).glyph, "╔");
    EXPECT_EQ(on.Cell(24, 1).bg, 4);  // the picture's blue last row
    EXPECT_EQ(on.CursorRow(), c.cursorRow);
    EXPECT_EQ(on.CursorColumn(), 1);
    EXPECT_EQ(on.RowText(c.cursorRow), std::string(80, ' '));
    EXPECT_EQ(on.Cell(c.cursorRow, 1).bg, -1);
    ExpectModesGivenBack(on);
  }
}

}  // namespace
