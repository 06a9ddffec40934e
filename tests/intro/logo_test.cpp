// The block-letter logo: where its strokes may lie, what they are made of,
// and the coloured, hidden and monochrome variants.
#include "intro/logo.hpp"

#include <gtest/gtest.h>

#include <span>

#include "intro/logo_data.hpp"
#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

// Draws the logo into a headless video buffer filled with a marker cell, so that a cell that
// differs from the marker must come from a stroke. LogoRun holds the console, the screen and the
// state that DrawLogo works on. Two separate runs give pictures to compare, while two drawings on
// one run show what a look does over an earlier one. The last test checks the span data itself,
// without drawing.
constexpr platform::Cell kMarker{'#', 0x5A};

// The logo drawn in a look over a marked screen (or over what is there).
struct LogoRun {
  // Members are built in the order of their declaration, and state is built from screen, random
  // and starter, so it must stay the last of them. One flag sets both the console and the colour
  // tables, which keeps the two in step.
  explicit LogoRun(bool monochrome = false)
      : console(25, 80, monochrome), screen(console), state{screen, random, starter} {
    console.Video().Fill(1, 1, 25, 80, kMarker);
    state.colors = intro::BuildColorTables(monochrome ? intro::kDisplayMonochrome : intro::kDisplayColor);
  }
  void Draw(intro::LogoLook look) { intro::DrawLogo(state, look); }
  platform::HeadlessConsole console;
  intro::TextScreen screen;
  intro_test::ScriptedRandom random;
  intro_test::RecordingStarter starter;
  intro::IntroState state;
};

// Gives the letter, 1 to 3 from top to bottom, in whose band a row lies, or 0 for rows 8, 16 and
// 25. Rows count from 1; a lower number would pass as the first letter.
int LetterRows(int row) { return row <= 7 ? 1 : row >= 9 && row <= 15 ? 2 : row >= 17 && row <= 24 ? 3 : 0; }

TEST(Logo, ColouredStrokesLieOnlyInTheLetterBoxes) {
  LogoRun run;
  run.Draw(intro::LogoLook::Coloured);
  int strokes[4] = {0, 0, 0, 0};
  int halves = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const platform::Cell cell = run.console.Video().At(row, column);
      if (cell == kMarker) continue;
      SCOPED_TRACE(testing::Message() << row << "," << column);
      const int letter = LetterRows(row);
      ASSERT_NE(letter, 0);
      ASSERT_GE(column, 60);
      ASSERT_LE(column, 79);
      // In code page 437, 219 is the full block and 220 the lower half block.
      ASSERT_TRUE(cell.ch == 219 || cell.ch == 220);
      const std::uint8_t attrs[] = {0, 0x0C, 0x0F, 0x09};  // light red, white, light blue on black
      EXPECT_EQ(cell.attr, attrs[letter]);
      ++strokes[letter];
      halves += cell.ch == 220;
    }
  }
  // The loop skips untouched cells, so without these counts an empty drawing would pass.
  EXPECT_GT(strokes[1], 40);
  EXPECT_GT(strokes[2], 40);
  EXPECT_GT(strokes[3], 40);
  EXPECT_GT(halves, 0);
  EXPECT_EQ(run.screen.CursorRow(), 24);
}

TEST(Logo, HiddenVariantsHaveTheSameCellsInBlackOnBlack) {
  LogoRun coloured;
  coloured.Draw(intro::LogoLook::Coloured);
  // Hidden, and values that are neither.
  for (int look : {0, 2, -1}) {
    SCOPED_TRACE(look);
    LogoRun hidden;
    hidden.Draw(static_cast<intro::LogoLook>(look));
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const platform::Cell want = coloured.console.Video().At(row, column);
        const platform::Cell got = hidden.console.Video().At(row, column);
        ASSERT_EQ(got.ch, want.ch) << row << "," << column;
        // Cells outside the strokes keep the marker's colours: drawing hidden does not blacken the
        // background.
        ASSERT_EQ(got.attr, want == kMarker ? kMarker.attr : 0x00) << row << "," << column;
        if (want != kMarker) {
          // Although black on black, the characters can still be read back from the screen.
          ASSERT_EQ(hidden.screen.ReadCellCharacter(row, column), want.ch);
        }
      }
    }
  }
}

TEST(Logo, ColouredOverHiddenChangesOnlyAttributes) {
  LogoRun run;
  run.Draw(intro::LogoLook::Hidden);
  // Copied before the second Draw, which changes the same video buffer.
  const auto hidden = std::vector<platform::Cell>(run.console.Video().AllCells().begin(),
                                                  run.console.Video().AllCells().end());
  run.Draw(intro::LogoLook::Coloured);
  LogoRun coloured;
  coloured.Draw(intro::LogoLook::Coloured);
  const auto cells = run.console.Video().AllCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    ASSERT_EQ(cells[i].ch, hidden[i].ch);
    ASSERT_EQ(cells[i], coloured.console.Video().AllCells()[i]);
  }
}

// The monochrome tables give foreground 3 on background 0 for each colour number, so the hidden
// look is as visible there as the coloured one.
TEST(Logo, MonochromeVariantsLookTheSame) {
  LogoRun hidden(true), coloured(true);
  hidden.Draw(intro::LogoLook::Hidden);
  coloured.Draw(intro::LogoLook::Coloured);
  const auto a = hidden.console.Video().AllCells();
  const auto b = coloured.console.Video().AllCells();
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i], b[i]);
    if (a[i] != kMarker) {
      ASSERT_EQ(a[i].attr, 0x03);
    }
  }
}

TEST(Logo, SpansFollowTheStrokeGrid) {
  for (std::span<const intro::LogoSpan> letter :
       {std::span<const intro::LogoSpan>(intro::kLogoQ), std::span<const intro::LogoSpan>(intro::kLogoE),
        std::span<const intro::LogoSpan>(intro::kLogoL)}) {
    for (const intro::LogoSpan& span : letter) {
      SCOPED_TRACE(testing::Message() << int(span.row) << "," << int(span.column));
      EXPECT_TRUE(span.length == 4 || span.length == 8 || span.length == 12 || span.length == 20);
      EXPECT_GE(span.column, 60);
      // The last column is inclusive: a span of 20 fits only from column 60, as 60 + 20 - 1 = 79.
      EXPECT_LE(span.column + span.length - 1, 79);
      EXPECT_NE(LetterRows(span.row), 0);
    }
  }
}

}  // namespace
