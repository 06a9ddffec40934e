// The opening screens: the picture, the notice in two stages, the remarks
// read in between, the sweep, and the failures that can end them.
#include "intro/opening_screens.hpp"

#include <gtest/gtest.h>

#include "intro/copy_notice_data.hpp"
#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

// Runs ShowOpeningScreens on a headless console that records frames and keeps a virtual clock,
// from which the length of the pauses is read. OpeningRun prepares what the screens need: colours,
// 24 picture lines in memory and a REMS.ASC of 25 lines, which the call itself loads into
// RemarkLines. Tests change the lines or the file before the call. When it succeeds they look at
// the frames; when it fails, RunToEnd catches the end and the screen left standing is read.
struct OpeningRun {
  explicit OpeningRun(int columns = 80) : screen(console), state{screen, random, starter, disk.Path()} {
    if (columns != 80) console.SetDisplaySize(25, columns);
    state.colors = intro::BuildColorTables(intro::kDisplayColor);
    for (int i = 1; i <= 24; ++i) state.OpeningLines.push_back("Plaatje " + std::to_string(i));
    disk.Write("REMS.ASC", test_support::NumberedLines(25, "Opmerking"));
    console.RecordFrames(true);
  }
  platform::Cell At(size_t frame, int row, int column) const {
    // A frame is one flat run of rows of 80 cells, while row and column count from 1: row 6,
    // column 1 is index 400. A frame that was not recorded makes at() throw.
    return console.Frames().at(frame)[static_cast<size_t>((row - 1) * 80 + column - 1)];
  }
  test_support::ScratchDir disk;
  platform::HeadlessConsole console;
  intro::TextScreen screen;
  intro_test::ScriptedRandom random;
  intro_test::RecordingStarter starter;
  intro::IntroState state;
};

// Both from and to are included.
std::string FrameText(const OpeningRun& run, size_t frame, int row, int from, int to) {
  std::string text;
  for (int c = from; c <= to; ++c) text.push_back(static_cast<char>(run.At(frame, row, c).ch));
  return text;
}

TEST(OpeningScreens, PictureThenNoticeInTwoStagesThenABlankScreen) {
  OpeningRun run;
  // Index n is shown on row n + 1, so these two lines stand on rows 5 and 6.
  run.state.OpeningLines[4] = "";                    // an empty line leaves its row blue
  run.state.OpeningLines[5] = std::string(80, '=');  // a full line fills its row
  const std::uint64_t start = run.console.VirtualTime().Now();
  intro::ShowOpeningScreens(run.state);

  // Frame 0: the picture during the 2 s pause; 1: the first four notice lines; 2: all seven.
  EXPECT_EQ(FrameText(run, 0, 1, 1, 10), "Plaatje 1 ");
  EXPECT_EQ(run.At(0, 1, 1).attr, 0x1E);
  EXPECT_EQ(run.At(0, 1, 80), (platform::Cell{' ', 0x1E}));
  EXPECT_EQ(run.At(0, 5, 1), (platform::Cell{' ', 0x1E}));
  EXPECT_EQ(FrameText(run, 0, 6, 1, 80), std::string(80, '='));
  // No picture line belongs to row 25, yet it has the picture's colours too.
  EXPECT_EQ(run.At(0, 25, 40), (platform::Cell{' ', 0x1E}));
  for (int row = 10; row <= 16; ++row) {
    SCOPED_TRACE(row);
    const std::string line(intro::kCopyNotice[static_cast<size_t>(row - 10)]);
    EXPECT_EQ(FrameText(run, 1, row, 28, 52), row <= 13 ? line : std::string(25, ' '));
    EXPECT_EQ(FrameText(run, 2, row, 28, 52), line);
    // The whole box is white on black from the first stage on, though rows 14 to 16 are still
    // blank then. Column 53, just right of it, keeps the picture's colours.
    EXPECT_EQ(run.At(1, row, 28).attr, 0x0F);
    EXPECT_EQ(run.At(2, row, 53).attr, 0x1E);
  }
  ASSERT_EQ(run.state.RemarkLines.size(), 25u);
  EXPECT_EQ(run.state.RemarkLines[24], "Opmerking 25");

  for (const platform::Cell& cell : run.console.Video().AllCells()) ASSERT_EQ(cell, (platform::Cell{' ', 0x07}));
  const double seconds = static_cast<double>(run.console.VirtualTime().Now() - start) / 1000.0;
  // The pauses are counted in ticks of the PC timer, 18.2065 a second: 182 ticks are about 10.0 s,
  // and with 0.48 s added about 10.48 s.
  EXPECT_NEAR(seconds, (36 + 55 + 91) / 18.2065 + 0.48, 0.1);
}

TEST(OpeningScreens, ALongLastLineScrollsThePicture) {
  OpeningRun run;
  run.state.OpeningLines[23] = std::string(80, 'a') + "bc";
  intro::ShowOpeningScreens(run.state);
  EXPECT_EQ(FrameText(run, 0, 1, 1, 10), "Plaatje 2 ");
  EXPECT_EQ(FrameText(run, 0, 23, 1, 3), "aaa");
  EXPECT_EQ(FrameText(run, 0, 24, 1, 3), "bc ");
}

TEST(OpeningScreens, RemarksMissingOrShortReportBelowTheNotice) {
  // The empty string stands for a missing file, the other for one that is a line short.
  for (const std::string& remarks : {std::string(), test_support::NumberedLines(24, "x")}) {
    OpeningRun run;
    if (remarks.empty()) {
      std::filesystem::remove(run.disk.File("REMS.ASC"));
    } else {
      run.disk.Write("REMS.ASC", remarks);
    }
    const auto outcome = intro_test::RunToEnd([&] { intro::ShowOpeningScreens(run.state); });
    EXPECT_EQ(outcome.exitCode, 1);
    const std::string report = remarks.empty() ? "Error 53 at pgm-ctr: 409" : "Error 62 at pgm-ctr: 409";
    EXPECT_EQ(run.console.RowText(18, 1, 24), report);
    EXPECT_EQ(outcome.explanation, remarks.empty() ? "het bestand REMS.ASC ontbreekt in de map " + run.disk.Path()
                                                   : "REMS.ASC bevat 24 regels; er zijn er 25 nodig");
    // The report is in plain grey on black, not in the colours of the picture around it.
    EXPECT_EQ(run.console.AttrAt(18, 1), 0x07);
    EXPECT_EQ(run.console.RowText(16, 28, 52), std::string(intro::kCopyNotice[6]));
  }
}

TEST(OpeningScreens, FortyColumnDisplayFailsAtTheSweep) {
  OpeningRun run(40);
  const auto outcome = intro_test::RunToEnd([&] { intro::ShowOpeningScreens(run.state); });
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.explanation, "een scherm van 80 kolommen en 25 regels is nodig (nu 40 x 25)");
  EXPECT_EQ(run.console.RowText(18, 1, 24), "Error 5 at pgm-ctr: 411 ");
  // The remarks were read in full before the sweep failed, which is also why the report gives
  // place 411 and not 409.
  EXPECT_EQ(run.state.RemarkLines.size(), 25u);
}

}  // namespace
