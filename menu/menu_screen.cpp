// Columns of a list row (inside the frame, columns 3-78): the number right
// aligned in 3 columns with a dot, the title in 52, the file name in 15. A
// text cut to its field ends in "»", so a cut name never passes for a whole
// one; a missing article's title ends in the mark that says so.
#include "menu/menu_screen.hpp"

#include <algorithm>
#include <string>

#include "menu/texts.hpp"
#include "toolkit/text.hpp"

namespace menu {

namespace {

constexpr int kRowStart = 3;
constexpr int kRowWidth = 76;
constexpr int kTitleWidth = 52;
constexpr int kNameWidth = 15;
// The drawing characters are code page 437 bytes, one byte to a screen column, so size() serves as
// a width throughout.
constexpr char kBand = static_cast<char>(205);       // ═
constexpr char kBandLeft = static_cast<char>(198);   // ╞
constexpr char kBandRight = static_cast<char>(181);  // ╡
constexpr char kMoreAbove = static_cast<char>(24);   // ↑
constexpr char kMoreBelow = static_cast<char>(25);   // ↓
constexpr char kCutMark = static_cast<char>(175);    // »

// text in width columns: padded, or cut with the cut mark last.
std::string Fitted(std::string_view text, std::size_t width) {
  // A text of exactly width characters stays whole. One of 20 in 15 columns keeps its first 14 and
  // the cut mark; width must be at least 1, as width - 1 is unsigned.
  if (text.size() <= width) return toolkit::PadRight(text, width);
  return std::string(text.substr(0, width - 1)) + kCutMark;
}

std::string TitleField(const Article& article) {
  if (!article.missing) return Fitted(article.title, kTitleWidth);
  // The title is cut before the mark is added, so a long title can't push the mark out of the
  // field: a mark of 10 characters leaves 41 for the title, and 41 + 1 + 10 makes 52.
  const std::size_t room = kTitleWidth - kMissingMark.size() - 1;
  const std::string title = article.title.size() <= room ? article.title : Fitted(article.title, room);
  return Fitted(title + " " + std::string(kMissingMark), kTitleWidth);
}

// Centres between the side frames and writes the text alone, leaving the cells beside it as they
// were. On 80 columns a text of 20 starts at 2 + (78 - 20) / 2 = 31.
void WriteCentred(toolkit::Toolkit& tk, std::string_view text, int row, std::uint8_t attr) {
  const int width = tk.ScreenColumns() - 2;
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(width));
  tk.WriteAt(shown, row, 2 + (width - static_cast<int>(shown.size())) / 2, attr);
}

void DrawBand(toolkit::Toolkit& tk, int row, std::uint8_t attr) {
  const int columns = tk.ScreenColumns();
  std::string band(static_cast<std::size_t>(columns), kBand);
  // The end pieces replace the side frame's cells in this row, joining the band to it.
  band.front() = kBandLeft;
  band.back() = kBandRight;
  tk.WriteAt(band, row, 1, attr);
}

void DrawList(toolkit::Toolkit& tk, const MenuState& state, const toolkit::ColourSet& colours) {
  const std::string blank(kRowWidth, ' ');
  const int count = static_cast<int>(state.articles.size());
  // Reset first, so it stays 0 when no drawn row holds the selection, as in an empty list.
  tk.Reading().focusRow = 0;
  for (int r = 0; r < state.listRows; ++r) {
    const int index = state.topIndex + r;
    const int row = kFirstListRow + r;
    if (index >= count) {
      // Rows past the last article are blanked, or text from an earlier draw would remain there.
      tk.WriteAt(blank, row, kRowStart, colours.text);
      continue;
    }
    const std::uint8_t attr = index == state.selected ? colours.marked : colours.text;
    tk.WriteAt(ListRowText(state, index), row, kRowStart, attr);
    if (index == state.selected) tk.Reading().focusRow = row;
  }
  // Must follow the loop, which blanks this row when the list is empty.
  if (count == 0) tk.WriteAt(kNoArticles, kFirstListRow, kRowStart + 3, colours.text);
  const int right = tk.ScreenColumns() - 1;
  const int lastRow = kFirstListRow + state.listRows - 1;
  // A blank is written when there is nothing further that way, to wipe an arrow drawn before.
  tk.WriteAt(state.topIndex > 0 ? std::string(1, kMoreAbove) : " ", kFirstListRow, right, colours.text);
  tk.WriteAt(state.topIndex + state.listRows < count ? std::string(1, kMoreBelow) : " ", lastRow, right,
             colours.text);
}

}  // namespace

// The seven rows are the four down to the upper band and the three from the lower band on: 25 rows
// leave 18.
int ListRowsFor(int screenRows) { return std::max(screenRows - 7, 1); }

std::string ListRowText(const MenuState& state, int index) {
  const Article& article = state.articles[static_cast<std::size_t>(index)];
  const std::string number = toolkit::LongToText(index + 1);
  // Pads numbers below 1000 to four columns, so the titles line up; a four-digit number shifts its
  // row by one and fills the 76 columns exactly (5 + 2 + 52 + 2 + 15).
  std::string text(number.size() < 3 ? 4 - number.size() : 1, ' ');
  text.append(number).append(". ");
  text.append(TitleField(article)).append("  ").append(Fitted(article.shownName, kNameWidth));
  return toolkit::PadRight(std::string_view(text).substr(0, kRowWidth), kRowWidth);
}

void DrawMenu(toolkit::Toolkit& tk, const MenuState& state, const toolkit::ColourSet& colours) {
  const int rows = tk.ScreenRows();
  WriteCentred(tk, state.contentsLine.empty() ? kContentsLine : state.contentsLine, 3, colours.text);
  DrawBand(tk, 4, colours.frame);
  DrawList(tk, state, colours);
  DrawBand(tk, rows - 2, colours.frame);
  WriteCentred(tk, state.keysLine.empty() ? kKeysLine : state.keysLine, rows - 1, colours.text);
  // The bottom frame, with the notice on it.
  const int width = tk.ScreenColumns() - 2;
  // Redrawing the whole band between the corners removes the previous notice, even when the new
  // one is shorter or empty.
  tk.WriteAt(std::string(static_cast<std::size_t>(width), kBand), rows, 2, colours.frame);
  tk.Reading().messageRow = state.notice.empty() ? 0 : rows;
  if (!state.notice.empty()) {
    std::string notice = " ";
    // On 80 columns up to 74 characters and two blanks fill columns 3 to 78, leaving a band cell
    // at either end.
    notice.append(state.notice.substr(0, static_cast<std::size_t>(width - 4))).append(" ");
    tk.WriteAt(notice, rows, 3, colours.title);
  }
}

}  // namespace menu
