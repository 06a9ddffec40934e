// The column wipe and the remarks page.
#include "intro/wipe_and_remarks.hpp"

#include <string>

namespace intro {

void WipeColumns(IntroState& state, int startColumn) {
  TextScreen& screen = state.screen;
  for (int column = startColumn; column >= 1; column -= 2) {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      // The pair's right cell is a place of the sweep too: on a display one
      // column short (79) the sweep stops at its first pair with error 5, as
      // it does on a narrower one, instead of cutting column 80 silently.
      screen.MoveCursor(row, column + 1);
      screen.MoveCursor(row, column);
      screen.WriteText("  ");
    }
    screen.Present();
    screen.Console().Time().SleepMilliseconds(kWipePairMs);
  }
}

void ShowRemarksPage(IntroState& state) {
  TextScreen& screen = state.screen;
  state.SetPair(14, 1);
  screen.MoveCursor(1, 1);
  for (int i = 1; i <= kRemarkLineCount; ++i) {
    screen.MoveCursor(i, 1);
    screen.WriteText(state.RemarkLines.at(static_cast<size_t>(i - 1)));
  }
  screen.WaitForKey();
  state.SetPair(7, 0);
  // The move also ends the end-of-row state an 80-character last line would leave, so the blanks
  // do not scroll rows 1-24.
  screen.MoveCursor(25, 63);
  screen.WriteText(std::string(17, ' '));
}

}  // namespace intro
