// What each program asks of the terminal when it opens it, side by side:
// the viewer, the menu and qel's chooser of disks in the look they share (80
// columns, every row, at least 80 x 24, following a resize; the viewer and
// the chooser on the alternate screen, the menu over what the intro left on
// the normal screen and blank at its end),
// the intro on the normal screen at its fixed 80 x 25 with Ctrl-C as a
// signal and the keys it leaves for the module, and cellcheck's chart.
#pragma once

#include "intro/text_screen.hpp"
#include "platform/terminal/terminal_options.hpp"
#include "toolkit/look.hpp"

namespace hosts {

using platform::NormalScreenEnd;
using platform::ScreenMode;

// The look's screen (toolkit/look): 80 columns, every row of the terminal,
// at least 80 x 24, following a resize, Ctrl-C a key.
constexpr platform::TerminalOptions LookScreen(ScreenMode mode, NormalScreenEnd end) {
  return {
      .mode = mode,
      .rows = 0,
      .columns = toolkit::kLookColumns,
      .minRows = toolkit::kLookMinRows,
      .minColumns = toolkit::kLookColumns,
      .keysRaiseSignals = false,
      .followResize = true,
      .normalEnd = end,
  };
}

constexpr platform::TerminalOptions kViewerScreen = LookScreen(ScreenMode::Alternate, NormalScreenEnd::CursorInPlace);
constexpr platform::TerminalOptions kMenuScreen = LookScreen(ScreenMode::Normal, NormalScreenEnd::Blank);
// qel's chooser of a folder's disks: the menu's look on the alternate screen,
// so each disk's intro meets the terminal's own.
constexpr platform::TerminalOptions kChooserScreen = LookScreen(ScreenMode::Alternate, NormalScreenEnd::CursorInPlace);

constexpr platform::TerminalOptions kIntroScreen{
    .mode = ScreenMode::Normal,
    .rows = intro::TextScreen::kRows,
    .columns = intro::TextScreen::kColumns,
    .keysRaiseSignals = true,
    .leaveUnreadInput = true,
    // After a report or Ctrl-C, the explanation and the shell's prompt go below the picture.
    .normalEnd = NormalScreenEnd::BelowContent,
};

// cellcheck's chart of 25 rows; its options choose the screen and the signals.
constexpr platform::TerminalOptions kCellcheckScreen{
    .mode = ScreenMode::Alternate,
    .rows = 25,
};

}  // namespace hosts
