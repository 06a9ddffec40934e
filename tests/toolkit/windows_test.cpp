// Screen writes and the window stack, checked cell by cell on the headless console.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <vector>

#include "platform/pc/headless_console.hpp"
#include "toolkit/toolkit.hpp"

namespace toolkit {
namespace {

using platform::Cell;

// Drives the toolkit's window stack, clipped writes, attribute painting and scrolling on a console
// held in memory, and compares the resulting cells with expected ones. The fixture fills the
// screen with a known pattern; tests then create a window with NewWindow, put it up with
// ShowWindow and take down the newest with CloseTopWindow. Snapshots from Cells() taken before a
// step serve as the reference afterwards. Rows and columns count from 1, and writes in a window
// count from its first interior cell. The tests of display modes and the Break key build consoles
// of their own.
constexpr std::uint8_t kBody = 0x3E, kFrame = 0x1C, kTitle = 0x1F, kShadow = 0x07;

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    // A screen where every cell differs from its neighbours, so a misplaced
    // copy shows.
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        // Characters run from 33 to 122, so the pattern holds no frame character. As r + c is at
        // most 105, the attribute is simply r + c + 1, from 3 to 106. Cell (1, 1) becomes ')' in
        // attribute 3.
        console.Video().At(r, c) = Cell{static_cast<std::uint8_t>('!' + (r * 7 + c) % 90),
                                        static_cast<std::uint8_t>((r + c) % 0x7F + 1)};
      }
    }
    // The closing test expects this position back once its last window is gone.
    console.Video().SetCursor(7, 9);
    tk.settings.WindowShadows = true;
    tk.settings.ShadowColour = kShadow;
  }
  // Copies the cells row by row, so later drawing leaves the snapshot as it was; cell (r, c) sits
  // at index (r - 1) * 80 + c - 1.
  std::vector<Cell> Cells() {
    return {console.Video().AllCells().begin(), console.Video().AllCells().end()};
  }
  // Creates the window without showing it. The interior is 48 by 19 cells, at columns 17 to 64 and
  // rows 4 to 22.
  WindowHandle Help() {
    auto handle = tk.NewWindow(16, 3, 65, 23, true, true, kBody, kFrame, kTitle, " Commando's ");
    EXPECT_TRUE(handle.has_value());
    return *handle;
  }

  // Stands before tk because members are constructed in order of declaration and tk is built on
  // this console.
  platform::HeadlessConsole console;
  Toolkit tk{console};
};

TEST_F(WindowTest, HelpWindowHasFrameCentredTitleInteriorAndShadow) {
  const std::vector<Cell> before = Cells();
  ASSERT_TRUE(tk.ShowWindow(Help()));
  auto& v = console.Video();
  EXPECT_EQ(v.At(3, 16), (Cell{213, kFrame}));
  EXPECT_EQ(v.At(3, 65), (Cell{184, kFrame}));
  EXPECT_EQ(v.At(23, 16), (Cell{212, kFrame}));
  EXPECT_EQ(v.At(23, 65), (Cell{190, kFrame}));
  EXPECT_EQ(v.At(3, 20), (Cell{205, kFrame}));
  EXPECT_EQ(v.At(12, 16), (Cell{179, kFrame}));
  EXPECT_EQ(v.At(12, 65), (Cell{179, kFrame}));
  // The title with its two blanks is 12 long in a window 50 wide, so (50 - 12) / 2 = 19 cells come
  // before it and it starts at 16 + 19 = 35.
  EXPECT_EQ(console.RowText(3, 35, 46), " Commando's ");
  EXPECT_EQ(console.AttrAt(3, 35), kTitle);
  EXPECT_EQ(v.At(3, 34), (Cell{205, kFrame}));
  EXPECT_EQ(v.At(3, 47), (Cell{205, kFrame}));
  for (int r = 4; r <= 22; ++r) {
    EXPECT_EQ(console.RowText(r, 17, 64), std::string(48, ' '));
    EXPECT_EQ(console.AttrAt(r, 17), kBody);
    EXPECT_EQ(console.AttrAt(r, 64), kBody);
  }
  // Shadow: two columns to the right from the second row down, and the row
  // below from the third column on; characters kept, colour replaced.
  auto at = [&](int r, int c) { return before[static_cast<size_t>((r - 1) * 80 + c - 1)]; };
  for (int r = 4; r <= 24; ++r) {
    for (int c : {66, 67}) EXPECT_EQ(v.At(r, c), (Cell{at(r, c).ch, kShadow})) << r << "," << c;
  }
  for (int c = 18; c <= 65; ++c) EXPECT_EQ(v.At(24, c), (Cell{at(24, c).ch, kShadow})) << c;
  // These cells border on the shadow: above its right strip, left of its bottom strip and right of
  // its corner. They must keep both character and colour.
  EXPECT_EQ(v.At(3, 66), at(3, 66));
  EXPECT_EQ(v.At(24, 17), at(24, 17));
  EXPECT_EQ(v.At(24, 68), at(24, 68));
}

// A shadow needs right + 2 <= 80 and bottom + 1 <= 25; when either fails, no part of it is drawn.
TEST_F(WindowTest, ShadowOnlyWhereTheWindowLeavesRoom) {
  struct Case {
    int left, top, right, bottom;
    bool shadow;
  } cases[] = {
      {1, 1, 80, 25, false},  // the full-screen main window
      {10, 5, 78, 20, true},  // right + 2 = 80 still fits
      {10, 5, 79, 20, false},
      {10, 5, 40, 24, true},
      {10, 5, 40, 25, false},
  };
  for (const Case& c : cases) {
    // A new console for each case keeps one case's shadow out of the next count.
    platform::HeadlessConsole con;
    Toolkit t(con);
    t.settings.WindowShadows = true;
    // Differs from the body, frame and title colours, so the count below takes in none of the
    // window's own cells.
    t.settings.ShadowColour = 0x70;
    auto w = t.NewWindow(c.left, c.top, c.right, c.bottom, true, true, kBody, kFrame, kTitle, "");
    ASSERT_TRUE(w && t.ShowWindow(*w));
    int shadowCells = 0;
    for (int r = 1; r <= 25; ++r) {
      for (int col = 1; col <= 80; ++col) shadowCells += con.AttrAt(r, col) == 0x70;
    }
    EXPECT_EQ(shadowCells > 0, c.shadow) << c.left << " " << c.top << " " << c.right << " " << c.bottom;
  }
}

TEST_F(WindowTest, ClosingRestoresEveryCellCursorAndAttribute) {
  tk.SetTextAttribute(0x1E);
  const std::vector<Cell> before = Cells();
  auto main = tk.NewWindow(1, 1, 80, 25, true, true, kBody, kFrame, kTitle, " Main ");
  ASSERT_TRUE(main && tk.ShowWindow(*main));
  // Hidden only after the main window is up, so the two closings have different states to give
  // back: hidden for the upper window, visible for the main one.
  tk.HideCursor();
  tk.SetTextAttribute(kBody);
  tk.WriteInWindow("text in the main window", 1, 1, kBody);
  const std::vector<Cell> withMain = Cells();

  ASSERT_TRUE(tk.ShowWindow(Help()));
  EXPECT_EQ(tk.WindowsShown(), 2);
  // Cursor and attribute are disturbed while the upper window stands, so the checks after closing
  // fail unless the state from before ShowWindow comes back.
  console.Video().SetCursor(20, 20);
  console.Video().SetCursorVisible(true);
  tk.SetTextAttribute(0x4F);
  tk.CloseTopWindow();
  EXPECT_EQ(Cells(), withMain);
  EXPECT_FALSE(console.Video().CursorVisible());
  EXPECT_EQ(tk.TextAttribute(), kBody);

  tk.CloseTopWindow();
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(console.Video().CursorRow(), 7);
  EXPECT_EQ(console.Video().CursorColumn(), 9);
  EXPECT_TRUE(console.Video().CursorVisible());
  EXPECT_EQ(tk.TextAttribute(), 0x1E);
  EXPECT_EQ(tk.WindowsShown(), 0);
  tk.CloseTopWindow();  // nothing left: no effect
  EXPECT_EQ(Cells(), before);
}

// The text to read is the interior of the window across the screen, less
// the rows kept from reading; closing a window gives back what the screen
// beneath said of itself (another program's hints, on one console).
TEST_F(WindowTest, TheTextAreaFollowsTheWindowAcrossTheScreenAndClosingGivesItBack) {
  platform::ReadingHints beneath{.top = 5, .left = 3, .bottom = 20, .right = 78, .messageRow = 25, .focusRow = 8};
  console.Video().Reading() = beneath;
  auto main = tk.NewWindow(1, 1, 80, 25, true, true, kBody, kFrame, kTitle, " Main ");
  ASSERT_TRUE(main && tk.ShowWindow(*main));
  tk.Reading().focusRow = 0;
  // A reference, so each check below sees the console's current hints without fetching them again.
  const platform::ReadingHints& reading = console.Video().Reading();
  EXPECT_EQ((std::array{reading.top, reading.left, reading.bottom, reading.right}), (std::array{2, 2, 24, 79}));
  tk.KeepRowsFromReading(1);
  EXPECT_EQ(reading.rowsKept, 1);
  ASSERT_TRUE(tk.ShowWindow(Help()));  // a window inside keeps the text area
  EXPECT_EQ(reading.top, 2);
  EXPECT_EQ(reading.rowsKept, 1);
  tk.Reading().focusRow = 4;
  tk.CloseTopWindow();
  EXPECT_EQ(reading.focusRow, 0);
  tk.CloseTopWindow();
  EXPECT_EQ(console.Video().Reading(), beneath);
}

TEST_F(WindowTest, GrowthAndShrinkShowIntermediateBoxes) {
  tk.settings.GrowWindows = true;
  tk.settings.GrowDelay = 3;
  const std::vector<Cell> before = Cells();
  console.RecordFrames(true);
  const WindowHandle help = Help();
  ASSERT_TRUE(tk.ShowWindow(help));
  const size_t growFrames = console.Frames().size();
  ASSERT_GE(growFrames, 3u);
  EXPECT_EQ(console.VirtualTime().Now(), 3 * growFrames);
  // Each step is a centred box, smaller than the window, growing.
  int lastWidth = 0;
  for (const auto& frame : console.Frames()) {
    int corner = 0;
    // Looks for the leftmost top-left corner, 213, which the background pattern cannot supply.
    for (int c = 16; c <= 65 && corner == 0; ++c) {
      for (int r = 3; r <= 23; ++r) {
        if (frame[static_cast<size_t>((r - 1) * 80 + c - 1)].ch == 213) {
          corner = c;
          break;
        }
      }
    }
    // Fails both when no corner was found, which leaves 0, and when a frame already has the full
    // window, whose corner is in column 16.
    ASSERT_GT(corner, 16);
    // The box is centred between columns 40 and 41, so a corner in column 30 means columns 30 to
    // 51, or 2 * (41 - 30) = 22 wide.
    const int width = 2 * (41 - corner);
    EXPECT_GT(width, lastWidth);
    lastWidth = width;
  }
  EXPECT_EQ(console.Video().At(3, 16).ch, 213);  // the whole window at the end

  tk.CloseTopWindow();
  // Frames keep accumulating, so twice the number means that shrinking took as many steps as
  // growing.
  EXPECT_EQ(console.Frames().size(), 2 * growFrames);
  EXPECT_EQ(Cells(), before);
}

TEST_F(WindowTest, TitleIsCutToTheWidthLessTwo) {
  auto w = tk.NewWindow(11, 2, 20, 6, true, true, kBody, kFrame, kTitle, "0123456789ABC");
  ASSERT_TRUE(w && tk.ShowWindow(*w));
  // The window is 10 wide, which leaves 8 characters of title between the corners. The literal is
  // split because a hex escape would otherwise swallow the digits after it.
  EXPECT_EQ(console.RowText(2, 11, 20), "\xD5" "01234567\xB8");
}

TEST_F(WindowTest, NewWindowRefusesRectanglesOffScreen) {
  EXPECT_FALSE(tk.NewWindow(0, 1, 10, 10, true, true, kBody, kFrame, kTitle, ""));
  EXPECT_FALSE(tk.NewWindow(1, 1, 81, 10, true, true, kBody, kFrame, kTitle, ""));
  EXPECT_FALSE(tk.NewWindow(1, 20, 10, 26, true, true, kBody, kFrame, kTitle, ""));
  EXPECT_FALSE(tk.NewWindow(10, 1, 5, 10, true, true, kBody, kFrame, kTitle, ""));
  // No window has been created yet, so no handle is valid here.
  EXPECT_FALSE(tk.ShowWindow(42));
  const WindowHandle help = Help();
  ASSERT_TRUE(tk.ShowWindow(help));
  EXPECT_FALSE(tk.ShowWindow(help));  // already shown
}

TEST_F(WindowTest, WritesAreCutAtTheScreenAndWindowEdges) {
  tk.WriteAt("ABCDEF", 2, 77, 0x1F);
  EXPECT_EQ(console.RowText(2, 77, 80), "ABCD");
  EXPECT_EQ(console.AttrAt(2, 80), 0x1F);
  EXPECT_NE(console.RowText(3, 1, 2), "EF");
  ASSERT_TRUE(tk.ShowWindow(Help()));
  // Window cell (1, 1) is screen cell (4, 17); of the 60 characters 48 fit, and the frame in
  // column 65 must survive.
  tk.WriteInWindow(std::string(60, 'x'), 1, 1, 0x2A);
  EXPECT_EQ(console.RowText(4, 17, 64), std::string(48, 'x'));
  EXPECT_EQ(console.Video().At(4, 65).ch, 179);
  // Row 19, column 46 is screen cell (22, 62), the last place where three letters fit.
  tk.WriteInWindow("end", 19, 46, 0x2A);
  EXPECT_EQ(console.RowText(22, 62, 64), "end");
  const std::vector<Cell> before = Cells();
  // The interior has rows 1 to 19, so rows 20 and 0 are just outside and the whole text is
  // dropped.
  tk.WriteInWindow("outside", 20, 1, 0x2A);
  tk.WriteInWindow("outside", 0, 1, 0x2A);
  EXPECT_EQ(Cells(), before);
}

TEST_F(WindowTest, PaintAttributeWrapsIntoTheNextRow) {
  const std::string row1 = console.RowText(1), row2 = console.RowText(2);
  // Five cells from column 78 cover 78 to 80 and then columns 1 and 2 of row 2. The pattern's
  // attributes end at 106, so 0xCF can only come from painting.
  tk.PaintAttribute(5, 1, 78, 0xCF);
  for (int c : {78, 79, 80}) EXPECT_EQ(console.AttrAt(1, c), 0xCF);
  for (int c : {1, 2}) EXPECT_EQ(console.AttrAt(2, c), 0xCF);
  EXPECT_NE(console.AttrAt(2, 3), 0xCF);
  EXPECT_NE(console.AttrAt(1, 77), 0xCF);
  EXPECT_EQ(console.RowText(1), row1);
  EXPECT_EQ(console.RowText(2), row2);
  tk.PaintAttribute(10, 25, 78, 0xCF);  // stops at the end of the screen
  for (int c : {78, 79, 80}) EXPECT_EQ(console.AttrAt(25, c), 0xCF);
  EXPECT_NE(console.AttrAt(25, 77), 0xCF);
  EXPECT_NE(console.AttrAt(1, 3), 0xCF);  // nothing wrapped round to the top
}

TEST_F(WindowTest, ScrollWindowTextMovesTheInteriorAsOneScroll) {
  ASSERT_TRUE(tk.ShowWindow(Help()));
  // Gives each row its own letter, 'B' in row 1 to 'T' in row 19, so the letters show how far the
  // text moved.
  for (int r = 1; r <= 19; ++r) tk.WriteInWindow(std::string(48, static_cast<char>('A' + r)), r, 1, kBody);
  platform::ScrollLog log;  // the scrolls from here on, as the terminal's presenter takes them
  log.Follow(&console.Video());
  tk.ScrollWindowText(true, 2);
  ASSERT_EQ(log.Records().size(), 1u);
  const platform::ScrollRecord s = log.Records()[0];
  EXPECT_EQ((std::vector<int>{s.top, s.left, s.bottom, s.right, s.count}),
            (std::vector<int>{4, 17, 22, 64, 2}));
  EXPECT_EQ(console.RowText(4, 17, 64), std::string(48, 'D'));
  EXPECT_EQ(console.RowText(20, 17, 64), std::string(48, 'T'));
  EXPECT_EQ(console.RowText(21, 17, 64), std::string(48, ' '));
  EXPECT_EQ(console.AttrAt(22, 40), kBody);
  EXPECT_EQ(console.Video().At(21, 16).ch, 179);  // the frame stays

  // Scrolling down logs a negative count and blanks the top row; 'D' moves from screen row 4 to
  // row 5.
  tk.ScrollWindowText(false, 1);
  EXPECT_EQ(console.RowText(4, 17, 64), std::string(48, ' '));
  EXPECT_EQ(console.RowText(5, 17, 64), std::string(48, 'D'));
  EXPECT_EQ(log.Records().back().count, -1);
}

TEST(Display, ReinitScreenAndMonochromeMapping) {
  platform::HeadlessConsole mono(30, 80, true);
  Toolkit tk(mono);
  EXPECT_EQ(tk.ScreenRows(), 30);
  EXPECT_EQ(tk.ScreenColumns(), 80);
  EXPECT_EQ(tk.VideoMode(), 7);
  EXPECT_EQ(tk.HerculesKind(), 0);
  struct Case {
    std::uint8_t in, out;
  } cases[] = {{0x1F, 0x0F}, {0x3E, 0x0F}, {0x1C, 0x0F}, {0x70, 0x70}, {0x07, 0x07},
               {0x17, 0x07}, {0x71, 0x70}, {0x00, 0x00}, {0x9F, 0x8F}, {0x0F, 0x0F}};
  // In these cases a background other than 7 becomes 0 and a nonzero foreground on it becomes 7
  // with its bright bit kept: 0x1C gives 0x0F and 0x17 gives 0x07. Background 7 yields 0x70, and
  // the top bit stays, so 0x9F gives 0x8F.
  for (const Case& c : cases) {
    tk.WriteAt("x", 1, 1, c.in);
    // The cast makes a failure print a number, since a uint8_t would be streamed as a character.
    EXPECT_EQ(mono.AttrAt(1, 1), c.out) << int(c.in);
  }
  tk.settings.MapMonoColours = false;
  tk.WriteAt("x", 1, 1, 0x3E);
  EXPECT_EQ(mono.AttrAt(1, 1), 0x3E);

  platform::HeadlessConsole colour;
  Toolkit tc(colour);
  EXPECT_EQ(tc.VideoMode(), 3);
  tc.WriteAt("x", 1, 1, 0x3E);
  EXPECT_EQ(colour.AttrAt(1, 1), 0x3E);
}

TEST(Keyboard, BreakKeyReachesTheCallerOnlyWithBreakCheckOff) {
  platform::HeadlessConsole console;
  Toolkit tk(console);
  tk.settings.BreakCheck = false;
  console.PushKeys({platform::kKeyBreak, platform::kKeyF1});
  // Asking must not consume the key: the WaitKey that follows still has to return Break.
  EXPECT_TRUE(tk.KeyWaiting());
  EXPECT_EQ(tk.WaitKey(), platform::kKeyBreak);
  EXPECT_EQ(tk.WaitKey(), platform::kKeyF1);
  tk.settings.BreakCheck = true;
  console.PushKey(platform::kKeyBreak);
  // The exit test runs the statement in a child process, so SIGINT ends that child and not the
  // test program.
  EXPECT_EXIT(tk.WaitKey(), ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace toolkit
