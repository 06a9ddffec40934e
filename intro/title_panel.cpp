// Painting the title panel: frame, header, left box, right box, in that order.
#include "intro/title_panel.hpp"

#include <string>

#include "intro/title_panel_data.hpp"

namespace intro {

namespace {
// Paints the card in layers, each over cells already written, so the calls in PaintTitlePanel must
// keep their order: PaintFrame fills the whole card, then the header and the two boxes cover parts
// of its inside. They share the screen's cursor and current colours, so a SetPair holds for later
// writes, also those inside BoxEdge and BoxSides, until the next one. Texts go to fixed rows and
// columns, so a changed width or count must be matched in the coordinates.
constexpr char kFullBlock = '\xDB', kLeftHalf = '\xDD', kRightHalf = '\xDE', kLowerHalf = '\xDC',
               kUpperHalf = '\xDF', kTripleBar = '\xF0', kTopLeft = '\xDA', kTopRight = '\xBF',
               kBottomLeft = '\xC0', kBottomRight = '\xD9', kHorizontal = '\xC4', kVertical = '\xB3',
               kTeeRight = '\xC3', kTeeLeft = '\xB4', kDegree = '\xF8';
constexpr int kPanelWidth = 58;
constexpr int kInnerWidth = 56;

// count must not be negative: the cast would make a huge length of it, and the string constructor
// would throw.
std::string Repeat(char ch, int count) { return std::string(static_cast<size_t>(count), ch); }
std::string One(char ch) { return std::string(1, ch); }

void PaintFrame(IntroState& state) {
  TextScreen& screen = state.screen;
  state.SetPair(9, 0);
  screen.MoveCursor(1, 1);
  screen.WriteText(Repeat(kFullBlock, kPanelWidth));
  screen.EndLine();
  for (int row = 2; row <= 24; ++row) {
    screen.MoveCursor(row, 1);
    state.SetPair(9, 0);
    screen.WriteText(One(kLeftHalf));
    state.SetPair(0, 9);
    // Fills columns 2-57; with the half blocks in columns 1 and 58 the row is 1 + 56 + 1 = 58
    // wide, like rows 1 and 25.
    screen.WriteText(Repeat(' ', kInnerWidth));
    state.SetPair(9, 0);
    screen.WriteText(One(kRightHalf));
  }
  screen.MoveCursor(24, 2);
  state.SetPair(0, 9);
  screen.WriteText(Repeat(kLowerHalf, kInnerWidth));
  screen.MoveCursor(25, 1);
  state.SetPair(9, 0);
  // No EndLine follows: from row 25 it would scroll rows 1-24 and shift the frame just painted.
  screen.WriteText(Repeat(kFullBlock, kPanelWidth));
}

void PaintHeader(IntroState& state) {
  TextScreen& screen = state.screen;
  screen.MoveCursor(2, 2);
  state.SetPair(4, 0);
  screen.WriteText(Repeat(kUpperHalf, kInnerWidth));
  screen.EndLine();
  screen.MoveCursor(3, 2);
  state.SetPair(30, 4);
  screen.WriteText(kHeaderName);
  state.SetPair(10, 4);
  screen.WriteText(kHeaderSubtitle);
  state.SetPair(30, 4);
  screen.WriteText(kHeaderNameRight);
  screen.EndLine();
  screen.MoveCursor(4, 2);
  state.SetPair(14, 4);
  // Blanks in columns 2-9, so that the row adds up to the inner width: 8 + 3 + 35 + 3 + 7 = 56.
  screen.PadToColumn(10);
  screen.WriteText(Repeat(kTripleBar, 3));
  screen.WriteText(kHeaderMedium);
  screen.WriteText(Repeat(kTripleBar, 3));
  screen.WriteText(Repeat(' ', 7));
  screen.MoveCursor(5, 2);
  state.SetPair(11, 4);
  screen.WriteText(kIssueLine);
  screen.EndLine();
  screen.MoveCursor(6, 2);
  state.SetPair(14, 4);
  screen.WriteText(kRightsNotice);
  screen.EndLine();
  screen.MoveCursor(7, 2);
  screen.WriteText(Repeat(' ', kInnerWidth));
  screen.EndLine();
  screen.MoveCursor(8, 2);
  state.SetPair(0, 9);
  screen.WriteText(Repeat(kUpperHalf, kInnerWidth));
  screen.EndLine();
}

// One box edge row: corner, a horizontal line, corner (and the gap blank).
void BoxEdge(TextScreen& screen, int row, int column, char left, int width, char right, bool gap) {
  // width counts only the line between the corners: 25 from column 2 puts the right corner in
  // column 28 and the gap in 29, just before the right box at 30.
  screen.MoveCursor(row, column);
  screen.WriteText(One(left));
  screen.WriteText(Repeat(kHorizontal, width));
  screen.WriteText(One(right));
  if (gap) screen.WriteText(" ");
}

void PaintLeftBox(IntroState& state) {
  TextScreen& screen = state.screen;
  state.SetPair(14, 2);
  BoxEdge(screen, 9, 2, kTopLeft, 25, kTopRight, true);
  for (int row = 10; row <= 22; ++row) {
    screen.MoveCursor(row, 2);
    screen.WriteText(One(kVertical));
    screen.MoveCursor(row, 28);
    screen.WriteText(One(kVertical));
    screen.WriteText(" ");
  }
  screen.MoveCursor(10, 3);
  state.SetPair(15, 2);
  screen.WriteText(kHighlightsHeading);
  state.SetPair(14, 2);
  for (size_t i = 0; i < kHighlights.size(); ++i) {
    // The 12 entries take rows 11-22; a thirteenth would land on row 23 and be overwritten by the
    // bottom edge.
    screen.MoveCursor(11 + static_cast<int>(i), 3);
    screen.WriteText(kHighlights[i]);
    screen.EndLine();
  }
  BoxEdge(screen, 23, 2, kBottomLeft, 25, kBottomRight, true);
}

void BoxSides(TextScreen& screen, int row, bool lineEnd) {
  screen.MoveCursor(row, 30);
  screen.WriteText(One(kVertical));
  screen.MoveCursor(row, 57);
  screen.WriteText(One(kVertical));
  if (lineEnd) screen.EndLine();
}

void PaintRightBox(IntroState& state) {
  TextScreen& screen = state.screen;
  state.SetPair(14, 2);
  BoxEdge(screen, 9, 30, kTopLeft, 26, kTopRight, false);
  // The sides stand in columns 30 and 57; the texts written later are 26 wide, fill columns 31-56
  // and leave them intact.
  for (int row = 10; row <= 15; ++row) BoxSides(screen, row, false);
  state.SetPair(15, 2);
  screen.MoveCursor(10, 31);
  screen.WriteText(kAboutHeading);
  for (size_t i = 0; i < kAboutLines.size(); ++i) {
    screen.MoveCursor(11 + static_cast<int>(i), 31);
    screen.WriteText(kAboutLines[i]);
    if (i == 1) screen.EndLine();  // after row 12
  }
  state.SetPair(14, 2);
  BoxEdge(screen, 16, 30, kTeeRight, 26, kTeeLeft, false);
  screen.EndLine();
  for (int row = 17; row <= 22; ++row) BoxSides(screen, row, true);
  BoxEdge(screen, 23, 30, kBottomLeft, 26, kBottomRight, false);
  screen.EndLine();
  state.SetPair(15, 2);
  screen.MoveCursor(17, 31);
  screen.WriteText(kStaffHeading);
  screen.EndLine();
  state.SetPair(1, 2);
  for (size_t i = 0; i < kStaffNames.size(); ++i) {
    screen.MoveCursor(18 + static_cast<int>(i), 31);
    // The sign and a 25-character name make up the 26 columns between the sides.
    screen.WriteText(One(kDegree));
    screen.WriteText(kStaffNames[i]);
    screen.EndLine();
  }
}
}  // namespace

void PaintTitlePanel(IntroState& state) {
  PaintFrame(state);
  PaintHeader(state);
  PaintLeftBox(state);
  PaintRightBox(state);
}

}  // namespace intro
