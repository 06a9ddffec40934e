// The screenshots are the programs' own screens of the sample disk: the
// title screen with its panel, its prompt and a logo twinkled into many
// colours, and the menu listing the articles; a folder without the intro's
// files reaches no title screen.
#include "desktop/screenshots.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/support/scratch_dir.hpp"

namespace {

std::string RowText(const platform::VideoMemory& video, int row) {
  std::string text;
  for (const platform::Cell& cell : video.Row(row)) text += static_cast<char>(cell.ch);
  return text;
}

bool Shows(const platform::VideoMemory& video, const std::string& text) {
  for (int row = 1; row <= video.Rows(); ++row) {
    if (RowText(video, row).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(Screenshots, TheTitleScreenShowsThePanelThePromptAndATwinkledLogo) {
  const auto screen = desktop::TitleScreen(QEL_SAMPLE_DISK);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Shows(*screen, "PERSONAL COMPUTER VARNIMODE"));
  EXPECT_NE(RowText(*screen, 25).find("Toets <Enter --->"), std::string::npos);
  std::set<int> logoColours;
  for (int row = 1; row <= 24; ++row) {
    for (int column = 60; column <= 80; ++column) {
      const platform::Cell cell = screen->At(row, column);
      if (cell.ch == 0xDB) logoColours.insert(platform::AttrForeground(cell.attr));
    }
  }
  EXPECT_GE(logoColours.size(), 8u);
  const auto again = desktop::TitleScreen(QEL_SAMPLE_DISK);
  ASSERT_TRUE(again);
  EXPECT_TRUE(std::ranges::equal(again->AllCells(), screen->AllCells())) << "the same screenshot at every build";
}

TEST(Screenshots, TheMenuListsTheArticles) {
  const auto screen = desktop::MenuScreen(QEL_SAMPLE_DISK);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Shows(*screen, "QEL - Jaargang 2 Nr. 2 - September 1991"));
  EXPECT_TRUE(Shows(*screen, "Voorwoord van de redaktie"));
  EXPECT_TRUE(Shows(*screen, "KLOK.TXT"));
}

TEST(Screenshots, AFolderWithoutTheIntrosFilesHasNoTitleScreen) {
  test_support::ScratchDir empty;
  EXPECT_FALSE(desktop::TitleScreen(empty.Path()));
}

}  // namespace
