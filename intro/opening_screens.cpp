// The opening picture, the copy notice and the sweep.
#include "intro/opening_screens.hpp"

#include <string>

#include "intro/copy_notice_data.hpp"
#include "intro/line_table.hpp"
#include "intro/places.hpp"
#include "intro/wipe_and_remarks.hpp"

namespace intro {

namespace {
// The notice covers rows 10 to 16 and columns 28 to 52.
constexpr int kNoticeTop = 10;
constexpr int kNoticeColumn = 28;
constexpr int kNoticeWidth = 25;

void WriteNoticeRows(IntroState& state, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    state.screen.MoveCursor(row, kNoticeColumn);
    // Row 10 is entry 0 and row 16 is entry 6, so the rows passed in must stay within the notice.
    state.screen.WriteText(kCopyNotice.at(static_cast<size_t>(row - kNoticeTop)));
    state.screen.EndLine();
  }
}
}  // namespace

void ShowOpeningScreens(IntroState& state) {
  TextScreen& screen = state.screen;
  screen.MarkPlace(kPlaceOpeningScreens);
  state.SetPair(14, 1);
  screen.ClearScreen();
  for (int row = 1; row <= kOpeningLineCount; ++row) {
    screen.MoveCursor(row, 1);
    screen.WriteText(state.OpeningLines.at(static_cast<size_t>(row - 1)));
  }
  screen.Pause(2);

  state.SetPair(15, 0);
  // Blanks all seven rows before any text appears, so the picture does not show through rows 14 to
  // 16 while only the first four are filled.
  for (int row = kNoticeTop; row <= kNoticeTop + 6; ++row) {
    screen.MoveCursor(row, kNoticeColumn);
    screen.WriteText(std::string(kNoticeWidth, ' '));
    screen.EndLine();
  }
  WriteNoticeRows(state, kNoticeTop, kNoticeTop + 3);
  screen.Pause(3);
  WriteNoticeRows(state, kNoticeTop + 4, kNoticeTop + 6);

  screen.MarkPlace(kPlaceReadRemarks);
  // Read while the notice is on the screen. A failure here is reported at place 409; afterwards
  // the mark goes back, so the pause counts as place 400 again.
  state.RemarkLines = LoadLineTable(screen, state.directory, "REMS.ASC", kRemarkLineCount);
  screen.MarkPlace(kPlaceOpeningScreens);
  screen.Pause(5);

  screen.MarkPlace(kPlaceOpeningWipe);
  state.SetPair(7, 0);
  WipeColumns(state, 79);
  screen.SetTextMode();
}

}  // namespace intro
