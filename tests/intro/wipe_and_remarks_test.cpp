// The column wipe's order, reach and pace, and the remarks page.
#include "intro/wipe_and_remarks.hpp"

#include <gtest/gtest.h>

#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

// The wipe and the remarks page write other attributes than this one, so a cell still equal to it
// was not touched.
constexpr platform::Cell kMarker{'#', 0x5A};

// The whole screen starts as markers, and the state comes last because it refers to the members
// above it.
struct SweepRun {
  SweepRun() : screen(console), state{screen, random, starter} {
    console.Video().Fill(1, 1, 25, 80, kMarker);
    state.colors = intro::BuildColorTables(intro::kDisplayColor);
  }
  platform::HeadlessConsole console;
  intro::TextScreen screen;
  intro_test::ScriptedRandom random;
  intro_test::RecordingStarter starter;
  intro::IntroState state;
};

// The columns of a frame that differ from the marker.
std::vector<int> ChangedColumns(const std::vector<platform::Cell>& frame) {
  std::vector<int> columns;
  for (int c = 1; c <= 80; ++c) {
    bool changed = true;
    // A column counts only if all 25 of its cells differ from the marker, so one wiped in part is
    // not listed.
    for (int r = 1; r <= 25; ++r) changed = changed && frame[static_cast<size_t>((r - 1) * 80 + c - 1)] != kMarker;
    if (changed) columns.push_back(c);
  }
  return columns;
}

TEST(WipeColumns, Columns1To58FromTheRightLeavingTheLogoStrip) {
  SweepRun run;
  run.state.SetPair(0, 1);
  run.console.RecordFrames(true);
  const std::uint64_t start = run.console.VirtualTime().Now();
  // Each step blanks two columns and shows one frame, from 57 and 58 down to 1 and 2: (57 - 1) / 2
  // + 1 = 29 frames. The last but one has therefore reached column 3.
  intro::WipeColumns(run.state, 57);
  const auto& frames = run.console.Frames();
  ASSERT_EQ(frames.size(), 29u);
  EXPECT_EQ(ChangedColumns(frames.front()), (std::vector<int>{57, 58}));
  EXPECT_EQ(ChangedColumns(frames[frames.size() - 2]).front(), 3);
  EXPECT_EQ(ChangedColumns(frames.back()).front(), 1);
  EXPECT_EQ(run.screen.CursorRow(), 25);
  // The last step blanks columns 1 and 2 of row 25, which leaves the cursor just after them.
  EXPECT_EQ(run.screen.CursorColumn(), 3);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 58; ++c) ASSERT_EQ(run.console.Video().At(r, c), (platform::Cell{' ', 0x10}));
    for (int c = 59; c <= 80; ++c) ASSERT_EQ(run.console.Video().At(r, c), kMarker);
  }
  EXPECT_EQ(run.screen.Attribute(), 0x10);
  // At 12 ms a step, 29 steps take about 348 ms.
  EXPECT_NEAR(static_cast<double>(run.console.VirtualTime().Now() - start), 29 * 12.0, 5);
}

TEST(WipeColumns, FullWidthInLightGreyOnBlack) {
  SweepRun run;
  run.state.SetPair(7, 0);
  const std::uint64_t start = run.console.VirtualTime().Now();
  // Starting at column 79, the wipe takes 40 steps of 12 ms, about 480 ms, which lies within the
  // bounds below.
  intro::WipeColumns(run.state, 79);
  for (const platform::Cell& cell : run.console.Video().AllCells()) ASSERT_EQ(cell, (platform::Cell{' ', 0x07}));
  const auto elapsed = run.console.VirtualTime().Now() - start;
  EXPECT_GE(elapsed, 400u);  // seen as a sweep, about half a second
  EXPECT_LE(elapsed, 600u);
}

TEST(ShowRemarksPage, EmptyLinesChangeOnlyThePromptField) {
  SweepRun run;
  run.state.RemarkLines.assign(25, "");
  // Unlike the title screen, the remarks page does not flush the queue first, so a key typed
  // during the closing already ends it.
  run.console.PushKey('x');  // already queued: ends the wait at once
  intro::ShowRemarksPage(run.state);
  EXPECT_EQ(run.console.KeysLeft(), 0u);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // An empty line writes nothing, not even blanks, so the old screen shows through. The
      // exception is the 17-column prompt field, which is blanked in light grey on black.
      const bool field = r == 25 && c >= 63 && c <= 79;
      const platform::Cell want = field ? platform::Cell{' ', 0x07} : kMarker;
      ASSERT_EQ(run.console.Video().At(r, c), want) << r << "," << c;
    }
  }
  EXPECT_EQ(run.screen.CursorRow(), 25);
  // The 17 blanks start in column 63, so the cursor comes to rest in column 63 + 17 = 80, with no
  // line end and no scroll.
  EXPECT_EQ(run.screen.CursorColumn(), 80);
  EXPECT_EQ(run.screen.Attribute(), 0x07);
}

TEST(ShowRemarksPage, LinesInYellowOnBlueOverWhatIsThere) {
  SweepRun run;
  // Odd rows get text and even rows stay empty, so both kinds are checked on one page.
  for (int i = 1; i <= 25; ++i) run.state.RemarkLines.push_back(i % 2 ? "Regel " + std::to_string(i) : "");
  run.console.PushKey(platform::kKeyF1);
  run.console.RecordFrames(true);
  intro::ShowRemarksPage(run.state);
  const auto& shown = run.console.Frames().front();  // the page while it waits
  const auto cell = [&](int r, int c) { return shown[static_cast<size_t>((r - 1) * 80 + c - 1)]; };
  EXPECT_EQ(cell(1, 1), (platform::Cell{'R', 0x1E}));
  EXPECT_EQ(cell(1, 7), (platform::Cell{'1', 0x1E}));
  // A line colours only its own characters: "Regel 1" ends in column 7, so column 8 still shows
  // the marker. "Regel 25" is one longer and puts its '5' there.
  EXPECT_EQ(cell(1, 8), kMarker);
  EXPECT_EQ(cell(2, 1), kMarker);
  EXPECT_EQ(cell(25, 8), (platform::Cell{'5', 0x1E}));
  EXPECT_EQ(run.console.RowText(25, 63, 79), std::string(17, ' '));
}

}  // namespace
