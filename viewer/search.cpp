// Text search forward from the view (Z asks, V goes on).
//
// What the search remembers lives in the state: the text, the case choice,
// the line examined last (SearchLine) and the top line the last hit left
// (FoundTop). While the view still has that top line, V goes on after the
// hit's line; once the view has moved, V starts again at its top line. The
// hit is marked until a key is waiting; that key is left for the command
// loop, which carries it out as a command.
#include "viewer/search.hpp"

#include <algorithm>
#include <vector>

#include "viewer/line_store.hpp"
#include "viewer/messages.hpp"
#include "viewer/screen.hpp"
#include "viewer/search_scan.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

// How long to sleep between looks at the keyboard while a hit is marked.
constexpr int kMarkPollMs = 5;

// Marks the hit until a key is waiting, then gives the cells their own
// colours back. The ruler hides text row 1: a hit there is not marked over it.
void MarkHit(ViewerState& state, int hitLine, int hitColumn, int n) {
  toolkit::Toolkit& tk = state.Tk;
  const int row = hitLine - state.TopLine + 2;  // the text area starts at row 2, column 2
  const int first = hitColumn - state.ColOffset + 2;
  const int last = std::min(first + n - 1, static_cast<int>(state.TextWidth) + 1);
  const bool underRuler = state.RulerOn && row == 2;
  std::vector<std::uint8_t> beneath;
  for (int c = first; c <= last && !underRuler; ++c) {
    beneath.push_back(tk.CellAt(row, c).attr);
    tk.PaintAttribute(1, row, c, state.FoundAttr);
  }
  while (!tk.KeyWaiting()) tk.Delay(kMarkPollMs);
  for (std::size_t i = 0; i < beneath.size(); ++i) {
    tk.PaintAttribute(1, row, first + static_cast<int>(i), beneath[i]);
  }
}

}  // namespace

void StartSearch(ViewerState& state) {
  state.StatusHidden = true;
  bool escaped = false;
  PromptText(state, kSearchPrompt, escaped, state.SearchText);
  if (escaped || state.SearchText.empty()) return;
  state.IgnoreCase = PromptYesNo(state, kCaseQuestion, kYesNoLetters[state.IgnoreCase]);
  state.FoundTop = 0;  // start at the top line of the view
  SearchOn(state);
}

void ContinueSearch(ViewerState& state) {
  if (!state.SearchText.empty()) SearchOn(state);
}

void SearchOn(ViewerState& state) {
  ShowMessage(state, kSearching);
  state.Tk.Present();  // the message stands while the search works
  const SearchPattern pattern = BuildPattern(state.SearchText, state.IgnoreCase);
  const std::size_t m = pattern.text.size();
  if (state.FoundTop != state.TopLine) {
    state.SearchLine = static_cast<std::uint16_t>(state.TopLine > 0 ? state.TopLine - 1 : 0);
  }
  int hitColumn = 0;
  while (hitColumn == 0 && state.SearchLine < state.LineCount) {
    ++state.SearchLine;
    const StoredLine line = FetchLine(state, state.SearchLine);
    if (line.length >= m) hitColumn = ScanLine(pattern, line.View());
  }
  if (hitColumn == 0) {
    ShowNotice(state, kTextNotFound);
    return;
  }

  const int hitLine = state.SearchLine;
  const int n = static_cast<int>(state.SearchText.size());
  const HitView view = ViewForHit(state.TopLine, state.ColOffset, state.TextRows, state.TextWidth,
                                  hitLine, hitColumn, n);
  state.TopLine = static_cast<std::uint16_t>(view.TopLine);
  state.FoundTop = state.TopLine;
  state.ColOffset = static_cast<std::int16_t>(view.ColOffset);
  RedrawText(state);
  ClearStatusLine(state);
  state.StatusHidden = false;
  ShowStatusLine(state);
  MarkHit(state, hitLine, hitColumn, n);
}

}  // namespace viewer
