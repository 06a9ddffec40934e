// Every cell of the title panel, characters and attributes, against a picture
// of the finished card; the columns right of it are never touched.
#include "intro/title_panel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "intro/title_panel_data.hpp"
#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"
#include "platform/text/glyph_table.hpp"

namespace {

// Repeats a string rather than a char, because a box-drawing glyph takes several bytes in UTF-8. A
// count of zero or less gives an empty string.
std::string Rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
std::string Glyphs(std::string_view cp437) {
  std::string out;
  // The cast matters for codes from 128 up: where char is signed they would be negative and select
  // the wrong glyph.
  for (char c : cp437) out += platform::GlyphUtf8(static_cast<unsigned char>(c));
  return out;
}
// Spells out runs of letters, one letter a column, so the lengths in a row have to add up to 58:
// {F,1}, {r,56}, {F,1} gives an F, 56 times r and an F.
std::string Attrs(std::initializer_list<std::pair<char, int>> runs) {
  std::string out;
  for (auto [letter, n] : runs) out += std::string(static_cast<size_t>(n), letter);
  return out;
}

// The attribute letters of the picture.
const std::map<char, std::uint8_t> kAttr = {
    {'F', 0x09},  // light blue on black: the frame
    {'r', 0x04},  // red on black
    {'B', 0xCE},  // blinking yellow on red
    {'g', 0x4A},  // light green on red
    {'Y', 0x4E},  // yellow on red
    {'c', 0x4B},  // light cyan on red
    {'k', 0x10},  // black on blue
    {'y', 0x2E},  // yellow on green
    {'w', 0x2F},  // white on green
    {'b', 0x21},  // blue on green
};

// The two strings differ in byte length: glyphs holds multi-byte characters and is compared as a
// whole, while attrs has one byte per column and can be indexed.
struct PanelRow {
  std::string glyphs;  // 58 glyphs, UTF-8
  std::string attrs;   // 58 letters of kAttr
};

// Rows are appended from top to bottom and found again by position, so their order matters: ten
// rows above the highlights, twelve with them and three below make the 25 of the screen.
std::vector<PanelRow> ExpectedPanel() {
  const std::vector<std::string> highlights = {
      "√ Fractale landschappen  ", "√ Onmogelijke figuren (2)", "√ Doorzichtige bollen    ",
      "√ Scrabble met PC-hulp   ", "√ Extra lange Les 3 van  ", "  GWBASIC voor beginners ",
      "√ Digitaal/analoge klok  ", "√ Vensters in GWBASIC    ", "√ Simulatie plantengroei ",
      "√ 25 QEL-programma's in  ", "  machinetaal (.TBC)     ", "√ Test uw SPELvaardigheid"};
  // Entry i stands beside highlight i, so this list needs at least twelve: seven given here and
  // the rest from the staff names. Each fills 26 columns.
  std::vector<std::string> right = {" Floppy disk  (Varnimode) ", "als aanvulling van QEL-ZM ",
                                    "  Uitgever: Hemvar Delta  ", Glyphs(intro::kAboutLines[3]),
                                    "  Prijs: ƒ 19,95 op 5¼\"   ", Rep("─", 26), "      QEL-redaktie:       "};
  // The degree sign takes one of the 26 columns, which leaves 25 for the name.
  for (auto name : intro::kStaffNames) right.push_back("°" + Glyphs(name));
  // Columns 1 and 58 keep the frame's colour; the 56 columns between them share one attribute.
  const auto side = [](char a) { return Attrs({{'F', 1}, {a, 56}, {'F', 1}}); };

  std::vector<PanelRow> rows;
  rows.push_back({Rep("█", 58), Attrs({{'F', 58}})});
  rows.push_back({"▌" + Rep("▀", 56) + "▐", side('r')});
  rows.push_back({"▌        QEL  - PERSONAL COMPUTER VARNIMODE -  QEL       ▐",
                  Attrs({{'F', 1}, {'B', 11}, {'g', 35}, {'B', 10}, {'F', 1}})});
  rows.push_back({"▌        ≡≡≡ Turbo- en GW-BASIC op floppy disk ≡≡≡       ▐", side('Y')});
  rows.push_back({"▌             Jaargang 2 Nr. 2 - September 1991          ▐", side('c')});
  rows.push_back({"▌" + Glyphs(intro::kRightsNotice) + "▐", side('Y')});
  rows.push_back({"▌" + Rep(" ", 56) + "▐", side('Y')});
  rows.push_back({"▌" + Rep("▀", 56) + "▐", side('k')});
  rows.push_back({"▌┌" + Rep("─", 25) + "┐ ┌" + Rep("─", 26) + "┐▐", side('y')});
  rows.push_back({"▌│In dit nummer ondermeer: │ │QEL is een  PC-magazine op│▐",
                  Attrs({{'F', 1}, {'y', 1}, {'w', 25}, {'y', 3}, {'w', 26}, {'y', 1}, {'F', 1}})});
  for (size_t i = 0; i < highlights.size(); ++i) {
    // The highlights fill rows 11 to 22. At i = 5, row 16, the right-hand box holds a dividing
    // line instead of text. It takes the border's colour and joins the sides with tees. Text above
    // it and on row 17 is white, and from row 18 on it is blue.
    const int row = 11 + static_cast<int>(i);
    const bool divider = row == 16;
    const char rightAttr = divider ? 'y' : row <= 17 ? 'w' : 'b';
    rows.push_back({"▌│" + highlights[i] + "│ " + (divider ? "├" : "│") + right[i] + (divider ? "┤" : "│") + "▐",
                    Attrs({{'F', 1}, {'y', 29}, {rightAttr, 26}, {'y', 1}, {'F', 1}})});
  }
  rows.push_back({"▌└" + Rep("─", 25) + "┘ └" + Rep("─", 26) + "┘▐", side('y')});
  rows.push_back({"▌" + Rep("▄", 56) + "▐", side('k')});
  rows.push_back({Rep("█", 58), Attrs({{'F', 58}})});
  return rows;
}

std::string RowGlyphs(platform::HeadlessConsole& console, int row) {
  std::string out;
  for (int c = 1; c <= 58; ++c) out += platform::GlyphUtf8(console.Video().At(row, c).ch);
  return out;
}

void Paint(platform::HeadlessConsole& console, bool monochrome, intro::TextScreen& screen) {
  // The filler's attribute is not among the panel's, so a cell the painting skips shows up within
  // columns 1 to 58, and one it touches shows up beyond them.
  console.Video().Fill(1, 1, 25, 80, platform::Cell{'#', 0x5A});
  // These two only satisfy the state's references. The screen comes from the caller, so its cursor
  // and attribute can still be checked after the painting.
  intro_test::ScriptedRandom random;
  intro_test::RecordingStarter starter;
  intro::IntroState state{screen, random, starter};
  state.colors = intro::BuildColorTables(monochrome ? intro::kDisplayMonochrome : intro::kDisplayColor);
  intro::PaintTitlePanel(state);
}

TEST(TitlePanel, EveryCellOfColumns1To58) {
  platform::HeadlessConsole console;
  intro::TextScreen screen(console);
  Paint(console, false, screen);
  const auto expected = ExpectedPanel();
  // Asserted, not just expected, because the loop below indexes one entry for each row; the length
  // of the attribute string is asserted for the same reason.
  ASSERT_EQ(expected.size(), 25u);
  for (int row = 1; row <= 25; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const PanelRow& want = expected[static_cast<size_t>(row - 1)];
    ASSERT_EQ(want.attrs.size(), 58u);
    EXPECT_EQ(RowGlyphs(console, row), want.glyphs);
    for (int c = 1; c <= 58; ++c) {
      EXPECT_EQ(console.AttrAt(row, c), kAttr.at(want.attrs[static_cast<size_t>(c - 1)])) << "column " << c;
    }
    for (int c = 59; c <= 80; ++c) {
      EXPECT_EQ(console.Video().At(row, c), (platform::Cell{'#', 0x5A})) << "column " << c;
    }
  }
  // Painting ends at the start of row 23 in the blue on green of the staff rows, not on the bottom
  // row of the card.
  EXPECT_EQ(screen.CursorRow(), 23);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.Attribute(), 0x21);
}

TEST(TitlePanel, MonochromeHasTheSameCharactersInOnePlainAttribute) {
  platform::HeadlessConsole console(25, 80, true);
  intro::TextScreen screen(console);
  Paint(console, true, screen);
  const auto expected = ExpectedPanel();
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(RowGlyphs(console, row), expected[static_cast<size_t>(row - 1)].glyphs) << "row " << row;
    // Stops at the first wrong cell, since one wrong colour table could otherwise report all 1450
    // cells.
    for (int c = 1; c <= 58; ++c) ASSERT_EQ(console.AttrAt(row, c), 0x03) << row << "," << c;
  }
}

}  // namespace
