// Key handling on the state alone, so it is tested without any screen.
#include "menu/menu_state.hpp"

#include <algorithm>

namespace menu {

namespace {

void MoveTo(MenuState& state, int index) {
  const int count = static_cast<int>(state.Articles.size());
  state.Selected = count == 0 ? 0 : std::clamp(index, 0, count - 1);
  KeepSelectionInView(state);
}

}  // namespace

void KeepSelectionInView(MenuState& state) {
  const int count = static_cast<int>(state.Articles.size());
  const int rows = std::max(state.ListRows, 1);
  if (state.Selected < state.TopIndex) state.TopIndex = state.Selected;
  if (state.Selected >= state.TopIndex + rows) state.TopIndex = state.Selected - rows + 1;
  state.TopIndex = std::clamp(state.TopIndex, 0, std::max(count - rows, 0));
}

MenuAction HandleMenuKey(MenuState& state, platform::KeyCode key) {
  state.Notice.clear();
  const bool any = !state.Articles.empty();
  switch (key) {
    case platform::kKeyEsc:
    case platform::kKeyBreak:
    case 'q':
    case 'Q': return MenuAction::Quit;
    case platform::kKeyEnter: return any ? MenuAction::Read : MenuAction::None;
    case platform::kKeyUp: MoveTo(state, state.Selected - 1); return MenuAction::None;
    case platform::kKeyDown: MoveTo(state, state.Selected + 1); return MenuAction::None;
    case platform::kKeyPgUp: MoveTo(state, state.Selected - state.ListRows); return MenuAction::None;
    case platform::kKeyPgDn: MoveTo(state, state.Selected + state.ListRows); return MenuAction::None;
    case platform::kKeyHome: MoveTo(state, 0); return MenuAction::None;
    case platform::kKeyEnd: MoveTo(state, static_cast<int>(state.Articles.size()) - 1); return MenuAction::None;
    default: break;
  }
  if (key >= '1' && key <= '9' && key - '1' < static_cast<int>(state.Articles.size())) {
    MoveTo(state, key - '1');
    return MenuAction::Read;
  }
  return MenuAction::None;
}

}  // namespace menu
