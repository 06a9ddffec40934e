// The viewer's screen: text rows cut out of the stored lines at ColOffset and
// the column ruler built from its pattern (the status line is status_line's).
// Nothing here moves the (hidden) cursor.
#include "viewer/screen.hpp"

#include <algorithm>
#include <cstring>

#include "toolkit/look.hpp"
#include "viewer/line_store.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {

void ChooseColours(ViewerState& state) {
  const toolkit::ColourSet& set = toolkit::UseDisplayColours(state.Tk);
  state.StatusAttr = set.title;
  state.FrameAttr = set.frame;
  state.FoundAttr = set.marked;
  state.TextAttr = set.text;
  state.Tk.SetTextAttribute(set.text);
}

void DrawTextRow(ViewerState& state, int r) {
  // The text area's first row (screen row 2) shows line TopLine.
  state.Tk.Reading().numberedRow = 2;
  state.Tk.Reading().firstNumber = state.TopLine;
  const size_t width = state.TextWidth;
  std::string text(width, ' ');
  const long n = static_cast<long>(state.TopLine) + r - 1;
  if (n >= 1 && n <= state.LineCount) {
    const reading::StoredLine line = FetchLine(state, static_cast<std::uint16_t>(n));
    const size_t from = static_cast<size_t>(state.ColOffset) - 1;
    if (from < line.length) {
      std::memcpy(text.data(), line.chars + from, std::min<size_t>(line.length - from, width));
    }
  }
  state.Tk.WriteInWindow(text, r, 1, state.TextAttr);
}

void RedrawText(ViewerState& state) {
  for (int r = 1; r <= state.TextRows; ++r) DrawTextRow(state, r);
  if (state.RulerOn) DrawRuler(state);
  DrawHitMark(state);
}

namespace {

// The text row of the marked hit, or 0 when it is out of view.
int HitRow(const ViewerState& state) {
  const long r = static_cast<long>(state.HitLine) - state.TopLine + 1;
  return r >= 1 && r <= state.TextRows ? static_cast<int>(r) : 0;
}

}  // namespace

void DrawHitMark(ViewerState& state) {
  const int r = HitRow(state);
  // The marked line is the row the viewer points the reader to.
  state.Tk.Reading().focusRow = state.HitMarked && r != 0 ? r + 1 : 0;
  if (!state.HitMarked || r == 0) return;
  // The text area starts at screen row 2, column 2; the mark stops at its right edge.
  const int first = std::max(state.HitColumn - state.ColOffset + 2, 2);
  const int last = std::min(state.HitColumn - state.ColOffset + state.HitLength + 1, state.TextWidth + 1);
  if (last >= first) state.Tk.PaintAttribute(last - first + 1, r + 1, first, state.FoundAttr);
}

void EraseHitMark(ViewerState& state) {
  if (!state.HitMarked) return;
  state.HitMarked = false;
  state.Tk.Reading().focusRow = 0;
  const int r = HitRow(state);
  if (r == 0) return;
  DrawTextRow(state, r);
  if (r == 1 && state.RulerOn) DrawRuler(state);
}

std::string RulerText(int colOffset, int width) {
  std::array<char, kRulerPattern.size()> pattern = kRulerPattern;
  if (colOffset == 1) pattern[2] = kRulerDot;
  int q = colOffset / 10;
  int p = -1;
  if (q == 0) {
    q = 1;
    p = 9;
  }
  // Two label digits per group; the pattern's own "0" completes each label.
  for (; p + 2 < static_cast<int>(pattern.size()); ++q, p += 10) {
    pattern[static_cast<size_t>(p + 1)] = static_cast<char>('0' + (q / 10) % 10);
    pattern[static_cast<size_t>(p + 2)] = static_cast<char>('0' + q % 10);
  }
  const size_t start = static_cast<size_t>(colOffset % 10 + 1);
  const size_t count = std::min(static_cast<size_t>(std::max(width, 0)), pattern.size() - start);
  return std::string(pattern.data() + start, count);
}

void DrawRuler(ViewerState& state) {
  state.Tk.WriteInWindow(RulerText(state.ColOffset, state.TextWidth), 1, 1, state.StatusAttr);
}

void UpdateLastTop(ViewerState& state) {
  state.LastTop = state.LineCount < state.TextRows
                      ? std::max<std::uint16_t>(state.LineCount, 1)
                      : static_cast<std::uint16_t>(state.LineCount - state.TextRows + 1);
}

void SetGeometry(ViewerState& state) {
  state.TextRows = static_cast<std::uint16_t>(state.Tk.ScreenRows() - 2);
  state.TextWidth = static_cast<std::uint16_t>(state.Tk.ScreenColumns() - 2);
  state.StatusRow = static_cast<std::int16_t>(state.Tk.ScreenRows());
  UpdateLastTop(state);
}

void FitToScreen(ViewerState& state) {
  SetGeometry(state);
  RedrawText(state);
  if (state.StatusFieldsShown) ShowStatusLine(state);
}

void ToggleRuler(ViewerState& state) {
  state.RulerOn = !state.RulerOn;
  state.Tk.KeepRowsFromReading(state.RulerOn ? 1 : 0);
  if (state.RulerOn) {
    DrawRuler(state);
  } else {
    DrawTextRow(state, 1);
  }
}

}  // namespace viewer
