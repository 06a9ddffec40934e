// The command loop: the status line, one key, its command, again. Movement
// works on TopLine and ColOffset; the one-line moves scroll the text area and
// draw only the row that comes in, keeping the ruler on the first text row.
#include "viewer/command_loop.hpp"

#include <algorithm>

#include "viewer/bookmarks.hpp"
#include "viewer/go_to_line.hpp"
#include "viewer/help.hpp"
#include "viewer/key_table.hpp"
#include "viewer/other_file.hpp"
#include "viewer/printing.hpp"
#include "viewer/screen.hpp"
#include "viewer/search.hpp"
#include "viewer/status_line.hpp"

namespace viewer {

namespace {

// The highest column offset: at 128 the text area begins at the last column a line can hold.
constexpr int kLastColumn = reading::kLineCapacity;
constexpr int kColumnStep = 20;

// The digit of the key behind H or S, or -1 for any other key (dropped).
int TakeDigitKey(ViewerState& state) {
  // Waits for a second key and uses it up whatever it is, so Esc after H only drops the bookmark
  // command and does not end the viewer. An extended key has character 0 and gives -1.
  const std::uint8_t ch = platform::KeyChar(state.Tk.WaitKey());
  return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}

void CarryOut(ViewerState& state, Command command) {
  switch (command) {
    case Command::None:
    case Command::End: break;
    case Command::ShowHelp: ShowHelp(state); break;
    case Command::OpenOtherFile: OpenOtherFile(state); break;
    case Command::GoToStart: GoToStart(state); break;
    case Command::GoToEnd: GoToEnd(state); break;
    case Command::LineUp: LineUp(state); break;
    case Command::LineDown: LineDown(state); break;
    case Command::PageUp: PageUp(state); break;
    case Command::PageDown: PageDown(state); break;
    case Command::ColumnLeft: ColumnLeft(state); break;
    case Command::ColumnRight: ColumnRight(state); break;
    case Command::ColumnsLeft20: ColumnsLeft20(state); break;
    case Command::ColumnsRight20: ColumnsRight20(state); break;
    case Command::StartSearch: StartSearch(state); break;
    case Command::ContinueSearch: ContinueSearch(state); break;
    case Command::GoToLine: GoToLine(state); break;
    case Command::PrintLines: PrintLines(state); break;
    case Command::ToggleRuler: ToggleRuler(state); break;
    case Command::SetBookmark:
      if (const int digit = TakeDigitKey(state); digit >= 0) SetBookmark(state, digit);
      break;
    case Command::JumpToBookmark:
      if (const int digit = TakeDigitKey(state); digit >= 0) JumpToBookmark(state, digit);
      break;
  }
}

}  // namespace

// End is caught here, before CarryOut, whose own End case does nothing; the true returned is what
// stops CommandLoop.
bool CarryOutKey(ViewerState& state, platform::KeyCode code) {
  const Command command = CommandOf(code);
  if (command == Command::End) return true;
  CarryOut(state, command);
  return false;
}

void CommandLoop(ViewerState& state) {
  bool done = false;
  while (!done) {
    // Cleared every round before the line is drawn, so a value left by the previous command does
    // not carry over.
    state.StatusHidden = false;
    ShowStatusLine(state);
    done = CarryOutKey(state, state.Tk.WaitKey());
  }
}

void LineUp(ViewerState& state) {
  if (state.TopLine <= 1) return;
  // TopLine changes before any drawing, because DrawTextRow gets only the state and a row number.
  --state.TopLine;
  state.Tk.ScrollWindowText(false, 1);
  if (state.RulerOn) {
    // The ruler moved down with the text: put it back and draw the row under it.
    DrawRuler(state);
    DrawTextRow(state, 2);
  } else {
    DrawTextRow(state, 1);
  }
}

void LineDown(ViewerState& state) {
  // The limit is LineCount, not LastTop, so single steps can go on until the last line stands on
  // the first row. An empty text (LineCount 0) stops here too.
  if (state.TopLine >= state.LineCount) return;
  ++state.TopLine;
  state.Tk.ScrollWindowText(true, 1);
  DrawTextRow(state, state.TextRows);
  if (state.RulerOn) DrawRuler(state);  // over the line that moved up under it
}

void ColumnLeft(ViewerState& state) {
  if (state.ColOffset <= 1) return;
  --state.ColOffset;
  RedrawText(state);
}

void ColumnRight(ViewerState& state) {
  if (state.ColOffset >= kLastColumn) return;
  ++state.ColOffset;
  RedrawText(state);
}

void ColumnsLeft20(ViewerState& state) {
  if (state.ColOffset <= 1) return;
  // The subtraction is done in int, so it may fall below 1 before the clamp: 15 gives -5, then 1.
  state.ColOffset = static_cast<std::int16_t>(std::max(state.ColOffset - kColumnStep, 1));
  RedrawText(state);
}

void ColumnsRight20(ViewerState& state) {
  if (state.ColOffset >= kLastColumn) return;
  // From 121 the step would give 141 and stops at 128; 20 back from there is 108, not 121.
  state.ColOffset = static_cast<std::int16_t>(std::min(state.ColOffset + kColumnStep, kLastColumn));
  RedrawText(state);
}

void PageUp(ViewerState& state) {
  if (state.TopLine <= 1) return;
  const int rows = state.TextRows;
  state.TopLine = static_cast<std::uint16_t>(state.TopLine > rows + 1 ? state.TopLine - rows : 1);
  RedrawText(state);
}

void PageDown(ViewerState& state) {
  if (state.TopLine >= state.LastTop) return;
  const int next = state.TopLine + state.TextRows;
  state.TopLine = static_cast<std::uint16_t>(next < state.LineCount ? next : state.LineCount);
  RedrawText(state);
}

void GoToStart(ViewerState& state) {
  if (state.TopLine <= 1 && state.ColOffset <= 1) return;
  state.TopLine = 1;
  state.ColOffset = 1;
  RedrawText(state);
}

void GoToEnd(ViewerState& state) {
  // A view already past LastTop stays put at column 1, but from a later column it goes back up to
  // LastTop.
  if (state.TopLine >= state.LastTop && state.ColOffset <= 1) return;
  state.TopLine = state.LastTop;
  state.ColOffset = 1;
  RedrawText(state);
}

}  // namespace viewer
