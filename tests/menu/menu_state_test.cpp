// What the keys do to the menu's state.
#include "menu/menu_state.hpp"

#include <gtest/gtest.h>

namespace {

using menu::MenuAction;
namespace pk = platform;

menu::MenuState StateWith(int articles, int rows) {
  menu::MenuState state;
  for (int i = 0; i < articles; ++i) state.articles.push_back({std::to_string(i), "Titel", "A"});
  state.listRows = rows;
  return state;
}

TEST(HandleMenuKey, MovesTheChoiceAndScrollsItIntoView) {
  struct Step {
    pk::KeyCode key;
    int selected, top;
  } steps[] = {
      {pk::kKeyUp, 0, 0},     {pk::kKeyDown, 1, 0},  {pk::kKeyDown, 2, 0},  {pk::kKeyDown, 3, 0},
      {pk::kKeyDown, 4, 1},   {pk::kKeyPgDn, 8, 5},  {pk::kKeyPgDn, 11, 8}, {pk::kKeyDown, 11, 8},
      {pk::kKeyPgUp, 7, 7},   {pk::kKeyUp, 6, 6},    {pk::kKeyHome, 0, 0},  {pk::kKeyEnd, 11, 8},
      {pk::kKeyPgUp, 7, 7},   {pk::kKeyPgUp, 3, 3},  {pk::kKeyPgUp, 0, 0},  {pk::kKeyLeft, 0, 0},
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
  EXPECT_EQ(menu::HandleMenuKey(state, '7'), MenuAction::Read);
  EXPECT_EQ(state.selected, 6);
  EXPECT_EQ(state.topIndex, 3);
  EXPECT_EQ(menu::HandleMenuKey(state, pk::kKeyEnter), MenuAction::Read);
  EXPECT_EQ(state.selected, 6);
  EXPECT_EQ(menu::HandleMenuKey(state, '0'), MenuAction::None);
  for (pk::KeyCode key : {pk::kKeyEsc, pk::KeyCode('q'), pk::KeyCode('Q'), pk::kKeyBreak}) {
    EXPECT_EQ(menu::HandleMenuKey(state, key), MenuAction::Quit);
  }
  menu::MenuState few = StateWith(3, 4);
  EXPECT_EQ(menu::HandleMenuKey(few, '4'), MenuAction::None);
  EXPECT_EQ(few.selected, 0);
}

TEST(HandleMenuKey, AnEmptyListOpensNothing) {
  menu::MenuState state = StateWith(0, 4);
  EXPECT_EQ(menu::HandleMenuKey(state, pk::kKeyEnter), MenuAction::None);
  EXPECT_EQ(menu::HandleMenuKey(state, pk::kKeyDown), MenuAction::None);
  EXPECT_EQ(menu::HandleMenuKey(state, '1'), MenuAction::None);
  EXPECT_EQ(state.selected, 0);
}

TEST(HandleMenuKey, AKeyClearsTheNotice) {
  menu::MenuState state = StateWith(2, 4);
  state.notice = "tavrex niet gevonden";
  menu::HandleMenuKey(state, pk::kKeyDown);
  EXPECT_EQ(state.notice, "");
}

}  // namespace
