// The viewer's screen: frame and title, the status fields at their columns,
// the text area at a column offset, the ruler and its upkeep, both colour sets.
#include "viewer/load_file.hpp"
#include "viewer/screen.hpp"

#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/command_loop.hpp"
#include "viewer/line_store.hpp"
#include "viewer/texts.hpp"

namespace viewer {
namespace {

using testing::Padded;
using testing::ViewerTest;

constexpr char kDot = static_cast<char>(249);
constexpr char kMark = static_cast<char>(31);

// 500 lines, 2048 bytes in all.
std::string FileOf2048Bytes() {
  std::string text = std::string(48, 'y') + "ab\r\n";
  for (int i = 2; i <= 500; ++i) text += "ab\r\n";
  return text;
}

TEST_F(ViewerTest, StatusLineShowsEachFieldAtItsColumnInTheStatusColours) {
  Start(FileOf2048Bytes(), "LEESMIJ.TXT");
  ShowStatusLine(state);
  std::string expected(80, ' ');
  auto put = [&](int column, std::string_view text) {
    std::copy(text.begin(), text.end(), expected.begin() + column - 1);
  };
  put(1, "\xD4");
  put(3, "LEESMIJ.TXT  ");
  put(17, "Regel: 1 - 23       ");
  put(39, "Kol: 1  ");
  put(49, "Totaal:500  ");
  put(63, "Bytes: 2048");
  put(80, "\xBE");
  EXPECT_EQ(console.RowText(25), expected);
  for (int c = 2; c <= 79; ++c) EXPECT_EQ(console.AttrAt(25, c), 0x1F) << c;
  EXPECT_EQ(console.AttrAt(25, 1), 0x1C);
  EXPECT_EQ(console.AttrAt(25, 80), 0x1C);
}

TEST_F(ViewerTest, StatusLineOfAnEmptyFileAndOfTheLastScreen) {
  Start("");
  ShowStatusLine(state);
  EXPECT_EQ(console.RowText(25, 17, 36), "Regel: 1 - 0        ");
  EXPECT_EQ(console.RowText(25, 49, 60), "Totaal:0    ");

  LoadFile(state, scratch.Write("HONDERD.TXT", NumberedLines(100)));
  state.TopLine = 93;
  state.ColOffset = 128;
  RedrawText(state);
  ShowStatusLine(state);
  EXPECT_EQ(console.RowText(25, 17, 36), "Regel: 93 - 100     ");
  EXPECT_EQ(console.RowText(25, 39, 46), "Kol: 128");
}

TEST_F(ViewerTest, FrameTitleAndTextAreaInTheColourSet) {
  Start("tekst\r\n");
  EXPECT_EQ(console.RowText(1, 5, 76), kMainTitle);
  EXPECT_EQ(console.RowText(1, 1, 4), "\xD5\xCD\xCD\xCD");
  EXPECT_EQ(console.RowText(1, 77, 80), "\xCD\xCD\xCD\xB8");
  EXPECT_EQ(console.AttrAt(1, 5), 0x1F);
  EXPECT_EQ(console.AttrAt(1, 1), 0x1C);
  EXPECT_EQ(console.RowText(2, 1, 1), "\xB3");
  EXPECT_EQ(console.RowText(24, 80, 80), "\xB3");
  EXPECT_EQ(TextRow(1), Padded("tekst"));
  EXPECT_EQ(console.AttrAt(2, 2), 0x3E);
  EXPECT_EQ(console.AttrAt(24, 79), 0x3E);
  EXPECT_EQ(state.FoundAttr, 0x4F);
  EXPECT_EQ(tk.settings.ShadowColour, 0x07);
}

class MonochromeViewerTest : public ViewerTest {
 protected:
  MonochromeViewerTest() : ViewerTest(25, true) {}
};

TEST_F(MonochromeViewerTest, TheMonochromeSetIsUsedUnchanged) {
  Start("tekst\r\n");
  ShowStatusLine(state);
  EXPECT_EQ(console.AttrAt(2, 2), 0x07);
  EXPECT_EQ(console.AttrAt(25, 3), 0x70);
  EXPECT_EQ(console.AttrAt(1, 1), 0x0F);
  EXPECT_EQ(console.AttrAt(1, 5), 0x70);
  EXPECT_EQ(state.FoundAttr, 0x70);
  EXPECT_EQ(tk.settings.ShadowColour, 0x70);
  EXPECT_FALSE(tk.settings.MapMonoColours);
}

TEST(NumberText, PadsOrCutsToTheWidth) {
  const struct {
    long n;
    int w;
    const char* text;
  } cases[] = {{0, 5, "0    "}, {500, 5, "500  "}, {64000, 5, "64000"}, {1, 3, "1  "},
               {128, 3, "128"},   {1234, 3, "123"},  {7, 1, "7"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.n, c.w), c.text) << c.n << " " << c.w;
}

TEST_F(ViewerTest, TextRowsStartAtTheColumnOffset) {
  const std::string l127(127, 'a');
  const std::string l128 = std::string(127, 'b') + "Z";
  Start("\r\nabc\r\n" + l127 + "\r\n" + l128 + "\r\n");
  const struct {
    int col;
    std::string rows[4];
  } cases[] = {
      {1, {"", "abc", l127.substr(0, 78), l128.substr(0, 78)}},
      {3, {"", "c", l127.substr(2, 78), l128.substr(2, 78)}},
      {4, {"", "", l127.substr(3, 78), l128.substr(3, 78)}},  // a line of ColOffset - 1 characters
      {128, {"", "", "", "Z"}},
  };
  for (const auto& c : cases) {
    state.ColOffset = static_cast<std::int16_t>(c.col);
    RedrawText(state);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(TextRow(r + 1), Padded(c.rows[r])) << c.col << " " << r;
  }
}

// The ruler as described column by column: a label 10k centred on column 10k,
// a triangle on 10k + 5, dots elsewhere and on column 1.
char RulerColumn(int c) {
  if (c % 10 == 9) return static_cast<char>('0' + ((c + 1) / 10) / 10);
  if (c % 10 == 0) return static_cast<char>('0' + (c / 10) % 10);
  if (c % 10 == 1 && c > 1) return '0';
  if (c % 10 == 5) return kMark;
  return kDot;
}

TEST(RulerText, ShowsLabelsTrianglesAndDotsForEveryOffset) {
  for (int offset = 1; offset <= 128; ++offset) {
    std::string expected;
    for (int c = offset; c < offset + 78; ++c) expected.push_back(RulerColumn(c));
    ASSERT_EQ(RulerText(offset, 78), expected) << offset;
  }
  EXPECT_EQ(RulerText(1, 78).substr(0, 11), std::string(4, kDot) + kMark + std::string(3, kDot) + "010");
  EXPECT_EQ(RulerText(30, 78).substr(0, 6), std::string("30") + std::string(3, kDot) + kMark);
  EXPECT_EQ(RulerText(128, 78).substr(71, 4), "200" + std::string(1, kDot));
}

TEST_F(ViewerTest, TheRulerCoversTextRowOneUntilSwitchedOff) {
  Start(NumberedLines(50));
  ToggleRuler(state);
  EXPECT_TRUE(state.RulerOn);
  EXPECT_EQ(TextRow(1), RulerText(1, 78));
  for (int c = 2; c <= 79; ++c) ASSERT_EQ(console.AttrAt(2, c), 0x1F) << c;
  EXPECT_EQ(TextRow(2), Padded("Regel 2"));
  ToggleRuler(state);
  EXPECT_FALSE(state.RulerOn);
  EXPECT_EQ(TextRow(1), Padded("Regel 1"));
  EXPECT_EQ(console.AttrAt(2, 2), 0x3E);
}

// After each one-line move the text area must look exactly as after a full
// repaint, with the ruler on as well as off.
TEST_F(ViewerTest, OneLineMovesLeaveTheScreenAsARepaintWould) {
  Start(NumberedLines(50));
  for (bool ruler : {false, true}) {
    if (state.RulerOn != ruler) ToggleRuler(state);
    for (auto move : {LineDown, LineDown, LineUp, LineDown, LineUp, LineUp}) {
      move(state);
      const auto moved = console.Video().CopyOut(2, 1, 24, 80);
      RedrawText(state);
      ASSERT_EQ(console.Video().CopyOut(2, 1, 24, 80), moved) << "ruler " << ruler << " top " << state.TopLine;
    }
  }
}

}  // namespace
}  // namespace viewer
