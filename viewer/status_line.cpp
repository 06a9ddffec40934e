// The status line: the five fields at their fixed columns of an 80-column
// screen, written over whatever the bottom row holds; the columns between
// them keep the blanks ClearStatusLine left.
#include "viewer/status_line.hpp"

#include <algorithm>

#include "toolkit/text.hpp"

namespace viewer {

namespace {

// Columns of the status fields.
constexpr int kNameColumn = 3;
constexpr int kLinesColumn = 17;
constexpr int kLinesWidth = 20;
constexpr int kColumnColumn = 39;
constexpr int kTotalColumn = 49;
constexpr int kBytesColumn = 63;

}  // namespace

std::string NumberText(long n, int w) {
  std::string digits = toolkit::LongToText(n);
  digits.resize(static_cast<size_t>(std::max(w, 0)), ' ');
  return digits;
}

void ClearStatusLine(ViewerState& state) {
  const int width = state.Tk.ScreenColumns() - 2;
  state.Tk.WriteAt(std::string(static_cast<size_t>(std::max(width, 0)), ' '), state.StatusRow, 2,
                   state.StatusAttr);
  state.StatusFieldsShown = false;
  state.Tk.Reading().messageRow = 0;
}

void ShowStatusLine(ViewerState& state) {
  if (state.StatusHidden) return;
  state.StatusFieldsShown = true;
  toolkit::Toolkit& tk = state.Tk;
  const int row = state.StatusRow;
  const std::uint8_t attr = state.StatusAttr;

  std::string name = state.ShortName;
  name.resize(kShortNameWidth, ' ');
  tk.WriteAt(name, row, kNameColumn, attr);

  const long top = state.TopLine;
  const long last = std::min<long>(top + state.TextRows - 1, state.LineCount);
  std::string lines = "Regel: " + toolkit::LongToText(top) + " - " + toolkit::LongToText(last);
  lines.resize(kLinesWidth, ' ');
  tk.WriteAt(lines, row, kLinesColumn, attr);

  tk.WriteAt("Kol: " + NumberText(state.ColOffset, 3), row, kColumnColumn, attr);
  tk.WriteAt("Totaal:" + state.TotalText, row, kTotalColumn, attr);
  tk.WriteAt("Bytes: " + state.BytesText, row, kBytesColumn, attr);
}

}  // namespace viewer
