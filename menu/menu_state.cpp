// Key handling on the state alone, so it is tested without any screen.
#include "menu/menu_state.hpp"

#include <algorithm>

namespace menu {

namespace {

// Takes targets past either end, which the callers pass freely: with 12 articles and 5 rows, PgDn
// from index 9 asks for 14 and lands on 11.
void MoveTo(MenuState& state, int index) {
  const int count = static_cast<int>(state.articles.size());
  state.selected = count == 0 ? 0 : std::clamp(index, 0, count - 1);
  KeepSelectionInView(state);
}

}  // namespace

void KeepSelectionInView(MenuState& state) {
  const int count = static_cast<int>(state.articles.size());
  const int rows = std::max(state.listRows, 1);
  if (state.selected < state.topIndex) state.topIndex = state.selected;
  // The choice becomes the last visible row: selected 7 with 5 rows gives topIndex 3, showing 3 to
  // 7.
  if (state.selected >= state.topIndex + rows) state.topIndex = state.selected - rows + 1;
  // Keeps the last page full: 12 articles on 5 rows never scroll past topIndex 7, and a list
  // shorter than the screen stays at 0.
  state.topIndex = std::clamp(state.topIndex, 0, std::max(count - rows, 0));
}

MenuAction HandleMenuKey(MenuState& state, platform::KeyCode key) {
  // Runs for unknown keys too, so a caller's new notice has to be set after this returns.
  state.notice.clear();
  const bool any = !state.articles.empty();
  switch (key) {
    case platform::kKeyEsc:
    case platform::kKeyBreak:
    case 'q':
    case 'Q': return MenuAction::Quit;
    case platform::kKeyEnter: return any ? MenuAction::Read : MenuAction::None;
    case platform::kKeyUp: MoveTo(state, state.selected - 1); return MenuAction::None;
    case platform::kKeyDown: MoveTo(state, state.selected + 1); return MenuAction::None;
    case platform::kKeyPgUp: MoveTo(state, state.selected - state.listRows); return MenuAction::None;
    case platform::kKeyPgDn: MoveTo(state, state.selected + state.listRows); return MenuAction::None;
    case platform::kKeyHome: MoveTo(state, 0); return MenuAction::None;
    case platform::kKeyEnd: MoveTo(state, static_cast<int>(state.articles.size()) - 1); return MenuAction::None;
    default: break;
  }
  // Digits count from the start of the list, not from the top visible row. With two articles, '3'
  // does nothing.
  if (key >= '1' && key <= '9' && key - '1' < static_cast<int>(state.articles.size())) {
    MoveTo(state, key - '1');
    return MenuAction::Read;
  }
  return MenuAction::None;
}

}  // namespace menu
