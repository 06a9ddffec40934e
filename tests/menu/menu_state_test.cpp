// What the keys do to the menu's state.
#include "menu/menu_state.hpp"

#include <gtest/gtest.h>

namespace {

using menu::MenuAction;

// Sets the number of list rows by hand, as no screen is there to determine it. The choice and the
// top start at their defaults.
menu::MenuState StateWith(int articles, int rows) {
  menu::MenuState state;
  for (int i = 0; i < articles; ++i) state.articles.push_back({std::to_string(i), "Titel", "A"});
  state.listRows = rows;
  return state;
}

TEST(HandleMenuKey, MovesTheChoiceAndScrollsItIntoView) {
  // The steps build on each other in one state, so their order matters. With 4 rows, moving down
  // past the bottom puts the choice on the last row: choice 8 gives top 8 - 4 + 1 = 5. The second
  // PgDn stops at the last article, 11, with top 8. PgUp to 7 is above that top, so the top
  // becomes 7 as well.
  struct Step {
    platform::KeyCode key;
    int selected, top;
  } steps[] = {
      {platform::kKeyUp, 0, 0},     {platform::kKeyDown, 1, 0},  {platform::kKeyDown, 2, 0},  {platform::kKeyDown, 3, 0},
      {platform::kKeyDown, 4, 1},   {platform::kKeyPgDn, 8, 5},  {platform::kKeyPgDn, 11, 8}, {platform::kKeyDown, 11, 8},
      {platform::kKeyPgUp, 7, 7},   {platform::kKeyUp, 6, 6},    {platform::kKeyHome, 0, 0},  {platform::kKeyEnd, 11, 8},
      {platform::kKeyPgUp, 7, 7},   {platform::kKeyPgUp, 3, 3},  {platform::kKeyPgUp, 0, 0},  {platform::kKeyLeft, 0, 0},
  };
  menu::MenuState state = StateWith(12, 4);
  for (const Step& step : steps) {
    EXPECT_EQ(menu::HandleMenuKey(state, step.key), MenuAction::None);
    EXPECT_EQ(state.selected, step.selected) << "key " << step.key;
    EXPECT_EQ(state.topIndex, step.top) << "key " << step.key;
  }
}

TEST(HandleMenuKey, DigitsOpenAtOnceEnterOpensTheChoiceEscAndQEnd) {
  menu::MenuState state = StateWith(12, 4);
  // The digit 7 means index 6, and the scroll follows at once: 6 - 4 + 1 = 3.
  EXPECT_EQ(menu::HandleMenuKey(state, '7'), MenuAction::Read);
  EXPECT_EQ(state.selected, 6);
  EXPECT_EQ(state.topIndex, 3);
  EXPECT_EQ(menu::HandleMenuKey(state, platform::kKeyEnter), MenuAction::Read);
  EXPECT_EQ(state.selected, 6);
  EXPECT_EQ(menu::HandleMenuKey(state, '0'), MenuAction::None);
  for (platform::KeyCode key : {platform::kKeyEsc, platform::KeyCode('q'), platform::KeyCode('Q'), platform::kKeyBreak}) {
    EXPECT_EQ(menu::HandleMenuKey(state, key), MenuAction::Quit);
  }
  // A digit beyond the last article does nothing and leaves the choice where it was.
  menu::MenuState few = StateWith(3, 4);
  EXPECT_EQ(menu::HandleMenuKey(few, '4'), MenuAction::None);
  EXPECT_EQ(few.selected, 0);
}

TEST(HandleMenuKey, AnEmptyListOpensNothing) {
  menu::MenuState state = StateWith(0, 4);
  EXPECT_EQ(menu::HandleMenuKey(state, platform::kKeyEnter), MenuAction::None);
  // The last index of an empty list would be -1, so the choice must stay at 0 here.
  EXPECT_EQ(menu::HandleMenuKey(state, platform::kKeyDown), MenuAction::None);
  EXPECT_EQ(menu::HandleMenuKey(state, '1'), MenuAction::None);
  EXPECT_EQ(state.selected, 0);
}

// The notice goes with whatever the key does; Down opens nothing and still clears it.
TEST(HandleMenuKey, AKeyClearsTheNotice) {
  menu::MenuState state = StateWith(2, 4);
  state.notice = "tavrex niet gevonden";
  menu::HandleMenuKey(state, platform::kKeyDown);
  EXPECT_EQ(state.notice, "");
}

}  // namespace
