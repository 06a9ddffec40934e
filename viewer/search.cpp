// Text search forward from the view (Z asks, V goes on).
//
// What the search remembers lives in the state: the text, the case choice,
// the line examined last (SearchLine) and the top line the last hit left
// (FoundTop). While the view still has that top line, V goes on after the
// hit's line; once the view has moved, V starts again at its top line. The
// hit is marked until a key is waiting; that key is left for the command
// loop, which carries it out as a command.
#include "viewer/search.hpp"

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

// Marks the hit until a key is waiting (a resize meanwhile redraws the text
// with the mark), then gives its cells their own colours back.
void MarkHit(ViewerState& state, int hitLine, int hitColumn, int n) {
  state.HitMarked = true;
  state.HitLine = static_cast<std::uint16_t>(hitLine);
  state.HitColumn = hitColumn;
  state.HitLength = n;
  DrawHitMark(state);
  while (!state.Tk.KeyWaiting()) state.Tk.Delay(kMarkPollMs);
  EraseHitMark(state);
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
    const reading::StoredLine line = FetchLine(state, state.SearchLine);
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
