// The menu's one state record and what the keys do to it. Keys: a digit 1-9
// opens that article at once; Up and Down move the choice by one, PgUp and
// PgDn by a screenful, Home and End to the first and last; Enter opens the
// chosen article; Esc, q and Ctrl-C end the menu. The list scrolls so the
// chosen article is always in view.
#pragma once

#include <string>
#include <vector>

#include "menu/article_list.hpp"
#include "platform/pc/key_codes.hpp"

namespace menu {

struct MenuState {
  std::string heading;            // code page 437; the window's title
  std::vector<Article> articles;  // in the order shown
  int selected = 0;               // index of the chosen article; 0 when there are none
  int topIndex = 0;               // index of the article on the first list row
  int listRows = 1;               // rows the list has on screen (at least 1)
  std::string notice;             // code page 437; shown on the bottom row until the next key
  std::string contentsLine;       // code page 437: the line above the list; empty: kContentsLine
  std::string keysLine;           // code page 437: the line of keys below it; empty: kKeysLine
  int openAtStart = -1;           // an article opened as soon as the menu stands (a permalink), chosen; -1: none
};

enum class MenuAction { None, Read, Quit };

// Carries out one key; Read means: open articles[selected].
MenuAction HandleMenuKey(MenuState& state, platform::KeyCode key);

// Scrolls the list the least that brings selected into view.
void KeepSelectionInView(MenuState& state);

}  // namespace menu
