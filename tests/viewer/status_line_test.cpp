// The status line: the five fields at their columns in StatusAttr between the
// frame's corners, for a file's first screen, its last and an empty file, and
// the number rule of its fields.
#include "viewer/status_line.hpp"

#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/screen.hpp"

namespace viewer {
namespace {

using testing::ViewerTest;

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

  Load(scratch.Write("HONDERD.TXT", NumberedLines(100)));
  state.TopLine = 93;
  state.ColOffset = 128;
  RedrawText(state);
  ShowStatusLine(state);
  EXPECT_EQ(console.RowText(25, 17, 36), "Regel: 93 - 100     ");
  EXPECT_EQ(console.RowText(25, 39, 46), "Kol: 128");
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

}  // namespace
}  // namespace viewer
