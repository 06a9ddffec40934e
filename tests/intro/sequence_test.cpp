// The whole sequence on the headless console, with keys typed at virtual
// times: from the cleared screen to the hand-over or the error report.
#include "intro/sequence.hpp"

#include <gtest/gtest.h>

#include "intro/logo.hpp"
#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

// Runs the whole intro on a headless console with a virtual clock, then checks the screen, what
// was started and what was reported. The fixture lays out the picture, the remarks and the module
// in a scratch folder; a test pushes its keys with their times before the run, as IntroMain takes
// no further input from the test once called. A recording starter takes the place of the module's
// start, except in the test of failing starts. ColouredLogo supplies the cells that the final
// screens are compared with.
class SequenceTest : public testing::Test {
 protected:
  void SetUp() override {
    disk.Write("R.ASC", test_support::NumberedLines(24, "Plaatje"));
    std::string remarks;
    // Each third line is left blank, so 3, 6 and so on up to 24 give eight empty lines among the
    // 25.
    for (int i = 1; i <= 25; ++i) remarks += (i % 3 ? "Opmerking " + std::to_string(i) : "") + "\r\n";
    disk.Write("REMS.ASC", remarks);
    disk.Write("MAIN.TBC", "#!/bin/sh\nexit 0\n", 0755);
  }
  platform::ProgramOutcome Run() { return intro::IntroMain(console, random, starter, disk.Path()); }

  // The coloured logo's cells, drawn on a screen of their own.
  std::vector<platform::Cell> ColouredLogo() {
    platform::HeadlessConsole own;
    intro::TextScreen screen(own);
    intro_test::ScriptedRandom unused;
    intro_test::RecordingStarter unusedStarter;
    intro::IntroState state{screen, unused, unusedStarter};
    state.colors = intro::BuildColorTables(intro::kDisplayColor);
    // The grey blanks go down first: cells the logo does not draw must have a known value too,
    // because the caller compares whole cells, attribute included.
    own.Video().Fill(1, 1, 25, 80, platform::Cell{' ', 0x07});
    intro::DrawLogo(state, intro::LogoLook::Coloured);
    // The cells are copied out in row order before the console that holds them goes out of scope.
    // Row r, column c is at index (r - 1) * 80 + c - 1.
    return {own.Video().AllCells().begin(), own.Video().AllCells().end()};
  }

  test_support::ScratchDir disk;
  platform::HeadlessConsole console;
  intro::SeededRandom random;
  intro_test::RecordingStarter starter;
};

TEST_F(SequenceTest, KeyDuringOpeningIsFlushedAndTheScreenAtHandOverIsLeftAsItStands) {
  console.PushKeyAt(3000, 'a');   // during the opening screens: thrown away
  console.PushKeyAt(15000, 'b');  // ends the title screen
  console.PushKeyAt(15000, 'c');  // typed during the closing: ends the remarks page
  const auto outcome = Run();

  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(starter.started, std::vector<std::string>{disk.File("MAIN.TBC")});
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The title screen waits for the key of 15000, so the clock cannot stand earlier at the end.
  EXPECT_GE(console.VirtualTime().Now(), 15000u);

  const auto logo = ColouredLogo();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      SCOPED_TRACE(testing::Message() << row << "," << column);
      const platform::Cell cell = console.Video().At(row, column);
      if (column <= 58) {
        ASSERT_EQ(cell, (platform::Cell{' ', 0x01}));  // blank in blue on black
      } else {
        // Columns 59 to 80 keep the logo. Row 2, column 60 is compared with index 80 + 59 = 139.
        ASSERT_EQ(cell, logo[static_cast<size_t>((row - 1) * 80 + column - 1)]);
      }
    }
  }
  EXPECT_EQ(console.Video().CursorRow(), 25);
  EXPECT_EQ(console.Video().CursorColumn(), 3);
  EXPECT_TRUE(console.Video().CursorVisible());
}

TEST_F(SequenceTest, SeededOnceFromTheTimeOfDayAfterTheOpeningScreens) {
  intro_test::ScriptedRandom scripted({0.3});
  console.PushKeyAt(12000, 'b');
  console.PushKeyAt(12000, 'c');
  intro::IntroMain(console, scripted, starter, disk.Path());
  ASSERT_EQ(scripted.seeds.size(), 1u);
  // The seed is in seconds since midnight: noon plus 10.5 seconds is 43210.5. The keys come at 12
  // seconds, after that moment, so they do not shift it.
  EXPECT_NEAR(scripted.seeds[0], 12 * 3600.0 + 10.5, 0.2);
}

TEST_F(SequenceTest, MissingPictureReportsOnRow2OfTheClearedScreen) {
  std::filesystem::remove(disk.File("R.ASC"));
  const auto outcome = Run();
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.explanation, "het bestand R.ASC ontbreekt in de map " + disk.Path());
  const std::string report = "Error 53 at pgm-ctr: 200";
  for (int row = 1; row <= 25; ++row) {
    // The report is 24 characters long, so 56 blanks fill its row; comparing full rows also shows
    // stray text anywhere else.
    const std::string want = row == 2 ? report + std::string(80 - report.size(), ' ') : std::string(80, ' ');
    EXPECT_EQ(console.RowText(row), want) << row;
  }
  EXPECT_EQ(console.VirtualTime().Now(), 0u);  // nothing waited
}

TEST_F(SequenceTest, ModuleFailuresBeforeAndAtTheStartReportOnRow24AfterTheScroll) {
  struct Case {
    const char* name;
    const char* module;  // the contents of MAIN.TBC; null: no such file
    std::string report;
  };
  const Case cases[] = {
      {"missing", nullptr, "Error 53 at pgm-ctr: 907"},
      {"missing interpreter", "#!/geen/tolk\n", "Error 206 at pgm-ctr: 907"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own, as the fixture's disk already holds a working MAIN.TBC.
    test_support::ScratchDir d;
    d.Write("R.ASC", disk.Read("R.ASC"));
    d.Write("REMS.ASC", disk.Read("REMS.ASC"));
    // The file is executable, so that the start fails on the interpreter and not on the
    // permissions.
    if (c.module != nullptr) d.Write("MAIN.TBC", c.module, 0755);
    platform::HeadlessConsole con;
    con.PushKeyAt(12000, 'b');
    con.PushKeyAt(13000, 'c');
    // The real starter: the execution fails, and the intro goes on to report it.
    intro::ExecModuleStarter exec(con);
    const auto outcome = intro::IntroMain(con, random, exec, d.Path());
    EXPECT_EQ(outcome.exitCode, 1);
    // One column more than the report is read, so a longer number such as 9070 would not pass.
    EXPECT_EQ(con.RowText(24, 1, static_cast<int>(c.report.size()) + 1), c.report + " ");
    EXPECT_EQ(con.AttrAt(24, 1), 0x07);
    // The coloured logo moved up one row: Q's bar of row 2 now stands on row 1.
    const auto logo = ColouredLogo();
    for (int column = 60; column <= 79; ++column) {
      EXPECT_EQ(con.Video().At(1, column), logo[static_cast<size_t>(80 + column - 1)]);
      // Row 24 of the logo starts at index 23 * 80 and is now found on row 23.
      EXPECT_EQ(con.Video().At(23, column), logo[static_cast<size_t>(23 * 80 + column - 1)]);
    }
    EXPECT_EQ(con.RowText(25, 1, 58), std::string(58, ' '));  // row 25 never scrolls
  }
}

TEST_F(SequenceTest, MonochromeRunsToTheHandOver) {
  platform::HeadlessConsole mono(25, 80, true);
  mono.PushKeyAt(12000, 'b');
  mono.PushKeyAt(12000, 'c');
  const auto outcome = intro::IntroMain(mono, random, starter, disk.Path());
  EXPECT_EQ(outcome.exitCode, 0);
  for (int row = 1; row <= 24; ++row) {
    for (int column = 60; column <= 79; ++column) {
      const platform::Cell cell = mono.Video().At(row, column);
      // 219 and 220 are the full and the lower half block of code page 437. Text cells may have
      // other attributes and are passed over.
      if (cell.ch == 219 || cell.ch == 220) {
        ASSERT_EQ(cell.attr, 0x03) << row << "," << column;
      }
    }
  }
}

}  // namespace
