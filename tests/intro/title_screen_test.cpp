// The waiting title screen: the colour draw, one twinkle step, the rules the
// twinkle keeps over a long wait, the key-queue flush and the pace.
#include "intro/title_screen.hpp"

#include <gtest/gtest.h>

#include "intro/logo.hpp"
#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

// Members are built in the order they are declared, so the console has to come before the screen
// that uses it, and both the screen and the starter before the state. The random source belongs to
// the caller and must outlive the run. The constructor is a template so that scripted and seeded
// sources both fit.
struct TitleRun {
  template <typename Random>
  TitleRun(Random& source, bool monochrome = false)
      : console(25, 80, monochrome), screen(console), state{screen, source, starter} {
    // The colour tables must be filled before the logo is drawn. On a colour display the hidden
    // blocks then have attribute 0, black on black.
    state.colors = intro::BuildColorTables(monochrome ? intro::kDisplayMonochrome : intro::kDisplayColor);
    intro::DrawLogo(state, intro::LogoLook::Hidden);
  }
  platform::HeadlessConsole console;
  intro::TextScreen screen;
  intro_test::RecordingStarter starter;
  intro::IntroState state;
};

TEST(RandomLogoColor, OneToFourteenWithoutDarkGrey) {
  struct Case {
    double r;
    int color;
  };
  // The draw is scaled to 0 to 13 and raised by one, and an 8 becomes 9. So 6.99 gives 7, 7.0 and
  // 7.99 would give 8 but become 9, and 8.0 gives 9 by itself, which makes 9 twice as likely as
  // the other colours.
  const Case cases[] = {{0.0, 1},        {6.99 / 14, 7},  {7.0 / 14, 9}, {7.99 / 14, 9},
                        {8.0 / 14, 9},   {9.0 / 14, 10}, {13.5 / 14, 14}, {0.9999999, 14}};
  for (const Case& c : cases) {
    intro_test::ScriptedRandom random({c.r});
    EXPECT_EQ(intro::RandomLogoColor(random), c.color) << c.r;
  }
}

TEST(TwinkleStep, DrawsColumnThenRowAndColoursOnlyFullBlocks) {
  struct Case {
    const char* name;
    std::vector<double> values;  // column, row, colour
    int row, column;
    int draws;
    std::uint8_t attr;  // of the cell afterwards
  };
  // The column is 60 plus the first value times 20, the row 1 plus the second times 24, both
  // rounded down: 4.5 / 20 gives column 64 and 23.5 / 24 gives row 24. The colour is drawn only
  // once the cell proves to be a full block, so skipped cells use two values instead of three.
  const Case cases[] = {
      {"full block of row 2", {0.0, 1.5 / 24, 0.5}, 2, 60, 3, 0x09},
      {"last column and row", {0.999, 23.5 / 24, 0.0}, 24, 79, 2, 0x07},  // a blank: skipped
      {"full block of L's foot", {0.01, 23.5 / 24, 13.5 / 14}, 24, 60, 3, 0x0E},
      {"half block of Q is skipped", {4.5 / 20, 0.0, 0.0}, 1, 64, 2, 0x00},
      {"row 8 is skipped", {0.0, 7.5 / 24, 0.0}, 8, 60, 2, 0x07},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    intro_test::ScriptedRandom random(c.values);
    TitleRun run(random);
    // Read before the step, because the twinkle may change a cell's attribute but not its
    // character.
    const std::uint8_t ch = run.console.Video().At(c.row, c.column).ch;
    intro::TwinkleStep(run.state);
    EXPECT_EQ(random.drawn, c.draws);
    EXPECT_EQ(run.console.Video().At(c.row, c.column).ch, ch);
    EXPECT_EQ(run.console.AttrAt(c.row, c.column), c.attr);
  }
}

TEST(WaitOnTitleScreen, TwinklesOnlyFullBlocksInAllowedColours) {
  intro::SeededRandom random;
  // A fixed seed makes the long run repeat exactly.
  random.Seed(12 * 3600.0);
  TitleRun run(random);
  const auto before = std::vector<platform::Cell>(run.console.Video().AllCells().begin(),
                                                  run.console.Video().AllCells().end());
  run.console.PushKeyAt(20000, 'x');
  run.console.RecordFrames(true);
  intro::WaitOnTitleScreen(run.state);

  EXPECT_EQ(run.console.RowText(25, 63, 79), "Toets <Enter --->");
  EXPECT_EQ(run.console.AttrAt(25, 63), 143);
  // Neither a background nor blinking is allowed, and black, dark grey and bright white are ruled
  // out, which leaves 1 to 7 and 9 to 14.
  const auto allowed = [](std::uint8_t attr) {
    const int fore = attr & 0x0F;
    return (attr & 0xF0) == 0 && fore != 0 && fore != 8 && fore != 15;
  };
  // At 20 ms a frame, 20 seconds give about 1000 frames; the lower bound guards against a loop
  // over too few.
  ASSERT_GT(run.console.Frames().size(), 900u);
  for (const auto& frame : run.console.Frames()) {
    for (int row = 1; row <= 24; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const size_t i = static_cast<size_t>((row - 1) * 80 + column - 1);
        // In each frame a full block of the logo is either still hidden or in an allowed colour,
        // and every other cell of rows 1 to 24 is as it was. Row 25 is left out because the prompt
        // is written there.
        if (before[i].ch == 219 && column >= 60) {
          ASSERT_TRUE(frame[i].ch == 219 && (frame[i].attr == 0 || allowed(frame[i].attr))) << row << "," << column;
        } else {
          ASSERT_EQ(frame[i], before[i]) << row << "," << column;
        }
      }
    }
  }
  // After 20 s every full block has been lit.
  for (int row = 1; row <= 24; ++row) {
    // About 20000 passes over 20 * 24 = 480 cells hit each one some 42 times, so a block still
    // hidden by now points to a position that is never drawn.
    for (int column = 60; column <= 79; ++column) {
      if (run.console.Video().At(row, column).ch == 219) {
        EXPECT_TRUE(allowed(run.console.AttrAt(row, column))) << row << "," << column;
      }
    }
  }
}

TEST(WaitOnTitleScreen, FlushesEarlierKeysAndEndsOnTheNextAtOnce) {
  for (platform::KeyCode last : {platform::CharKey('a'), platform::kKeyF1}) {
    intro_test::ScriptedRandom random({0.5});
    TitleRun run(random);
    // Had these three not been flushed, the first would end the wait at once and the clock would
    // stay far below 5000.
    run.console.PushKeys({'x', platform::kKeyEnter, platform::kKeyUp});
    run.console.PushKeyAt(5000, last);
    intro::WaitOnTitleScreen(run.state);
    EXPECT_EQ(run.console.KeysLeft(), 0u);
    EXPECT_GE(run.console.VirtualTime().Now(), 5000u);
    // The key is noticed within one frame of being typed, so that is the most the wait may
    // overrun.
    EXPECT_LE(run.console.VirtualTime().Now(), 5000u + intro::kTwinkleFrameMs);
  }
}

TEST(WaitOnTitleScreen, AboutAThousandPassesASecondInFrames) {
  intro_test::ScriptedRandom random({0.3});  // (8, 66): a blank, two draws a pass
  TitleRun run(random);
  run.console.PushKeyAt(10000, 'x');
  const int presents = run.console.PresentCount();
  intro::WaitOnTitleScreen(run.state);
  // Each pass uses two values here, so half the draws is the number of passes: about 10000 in 10
  // seconds. They are shown in only about 500 frames, so some 20 passes share each one.
  EXPECT_NEAR(random.drawn / 2, 10000, 100);
  EXPECT_NEAR(run.console.PresentCount() - presents, 500, 5);
}

TEST(WaitOnTitleScreen, MonochromeUsesTheRandomColoursUnchanged) {
  // The values select column 60, row 2 and colour 12 + 1 = 13. That number must reach the cell as
  // it is, although the rest of the monochrome screen uses 0x03.
  intro_test::ScriptedRandom random({0.0, 1.5 / 24, 12.5 / 14});
  TitleRun run(random, true);
  EXPECT_EQ(run.console.AttrAt(2, 60), 0x03);  // the hidden logo shows
  intro::TwinkleStep(run.state);
  EXPECT_EQ(run.console.AttrAt(2, 60), 13);
}

}  // namespace
