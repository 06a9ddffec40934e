// The presenter's frames played into a terminal emulator (libvterm): after
// any mix of cell writes, fills and scrolls the emulated screen equals video
// memory on every kind of terminal (colours or none, padding, automatic
// margins, UTF-8 or another set); what a step costs; unchanged video sends nothing.
#include "platform/terminal/terminal_presenter.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <regex>

#include "tests/platform/presenter_emulator.hpp"

namespace platform {
namespace {

using testing_support::Emulator;
using testing_support::Load;
using testing_support::ShowsAll;

// A terminal and a character set to present on; the emulated terminal shows
// its bytes in terminalSet (a PC console shows code page 437 above ASCII).
struct Setup {
  const char* term;
  const char* codeset;
  const char* terminalSet = nullptr;  // null: codeset
};

// A setup in the test's messages: "ansi in ANSI_X3.4-1968, shown in CP437".
void PrintTo(const Setup& setup, std::ostream* out) {
  *out << setup.term << " in " << setup.codeset;
  if (setup.terminalSet != nullptr) *out << ", shown in " << setup.terminalSet;
}

class PresenterOn : public ::testing::TestWithParam<Setup> {};

TEST_P(PresenterOn, EmulatedScreenFollowsVideoMemoryThroughWritesFillsAndScrolls) {
  const TerminalCapabilities caps = Load(GetParam().term);
  const Charset charset = Charset::Named(GetParam().codeset);
  const char* terminalSet = GetParam().terminalSet != nullptr ? GetParam().terminalSet : GetParam().codeset;
  VideoMemory video(25, 80);
  TerminalPresenter presenter(caps, caps.colors < 8, 25, 80, charset);
  presenter.Follow(video);
  Emulator emulator(25, 80, terminalSet);
  const bool pcFont = std::string(terminalSet) == "CP437";
  std::mt19937 random(7);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto anyCell = [&] { return Cell{static_cast<std::uint8_t>(pick(0, 255)), static_cast<std::uint8_t>(pick(0, 255))}; };
  for (int round = 0; round < 150; ++round) {
    for (int n = pick(0, 30); n > 0; --n) video.At(pick(1, 25), pick(1, 80)) = anyCell();
    if (pick(0, 4) == 0) video.At(25, 80) = anyCell();  // the last cell, often
    const int top = pick(1, 25), bottom = pick(top, 25);
    const bool wide = pick(0, 1) == 1;
    const int left = wide ? pick(1, 3) : pick(1, 80);
    const int right = wide ? pick(77, 80) : pick(left, 80);
    switch (pick(0, 2)) {
      case 0: video.Scroll(top, left, bottom, right, pick(-3, 3), anyCell()); break;
      case 1: video.Fill(top, left, bottom, right, anyCell()); break;
      default: break;
    }
    if (pick(0, 3) == 0) video.Scroll(top, left, bottom, right, pick(-2, 2), anyCell());  // two in one frame
    video.SetCursor(pick(1, 25), pick(1, 80));
    video.SetCursorVisible(pick(0, 2) != 0);
    const std::string frame = presenter.Frame(video);
    ASSERT_EQ(frame.find("$<"), std::string::npos) << "padding shown as text, round " << round;
    emulator.Feed(frame);
    ASSERT_TRUE(ShowsAll(emulator, presenter, video, charset, pcFont)) << "round " << round;
    // A terminal without civis cannot hide its cursor.
    if (!caps.cursorInvisible.empty()) {
      ASSERT_EQ(emulator.CursorVisible(), video.CursorVisible()) << "round " << round;
    }
    if (video.CursorVisible()) {
      EXPECT_EQ(emulator.Cursor().row + 1, video.CursorRow()) << "round " << round;
      EXPECT_EQ(emulator.Cursor().col + 1, video.CursorColumn()) << "round " << round;
    }
    EXPECT_EQ(presenter.PendingScrolls(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, PresenterOn,
                         ::testing::Values(Setup{"xterm-256color", "UTF-8"}, Setup{"xterm", "UTF-8"},
                                           Setup{"screen", "UTF-8"}, Setup{"vt100", "UTF-8"}, Setup{"ansi", "UTF-8"},
                                           Setup{"linux", "UTF-8"}, Setup{"xterm-256color", "ANSI_X3.4-1968"},
                                           Setup{"xterm", "ISO-8859-1"}, Setup{"screen", "ANSI_X3.4-1968"},
                                           Setup{"vt100", "ANSI_X3.4-1968"}, Setup{"linux", "ANSI_X3.4-1968"},
                                           Setup{"ansi", "ANSI_X3.4-1968", "CP437"}),
                         [](const auto& p) {
                           std::string name = std::string(p.param.term) + "_" + p.param.codeset;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// A viewer-like screen: frame columns 1 and 80, text rows 2-24, a status row.
void DrawViewer(VideoMemory& video, int firstLine) {
  video.Fill(1, 1, 25, 80, {205, 0x1C});
  for (int row = 2; row <= 24; ++row) {
    video.At(row, 1) = {179, 0x1C};
    video.At(row, 80) = {179, 0x1C};
    const std::string text = "Regel " + std::to_string(firstLine + row - 2) + " van een artikel over de PC.";
    for (int column = 2; column <= 79; ++column) {
      const size_t i = static_cast<size_t>(column - 2);
      video.At(row, column) = {static_cast<std::uint8_t>(i < text.size() ? text[i] : ' '), 0x3E};
    }
  }
}

// Down one line in the viewer: the text area scrolls up, the new last line is drawn.
void LineDown(VideoMemory& video, int newTop) {
  video.Scroll(2, 2, 24, 79, 1, {' ', 0x3E});
  VideoMemory expected(25, 80);
  DrawViewer(expected, newTop);
  video.CopyIn(24, 2, 24, 79, expected.CopyOut(24, 2, 24, 79));
}

TEST(Presenter, OneLineScrollCostsAFractionOfARepaint) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  TerminalPresenter presenter(caps, false, 25, 80);
  presenter.Follow(video);
  Emulator emulator(25, 80);
  DrawViewer(video, 1);
  emulator.Feed(presenter.Frame(video));

  LineDown(video, 2);
  const std::string first = presenter.Frame(video);
  emulator.Feed(first);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
  LineDown(video, 3);
  const std::string second = presenter.Frame(video);
  emulator.Feed(second);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));

  // The region stays set: only the first scroll sets it, and none resets it.
  const std::string region = caps.ScrollRegion(1, 23);
  EXPECT_NE(first.find(region), std::string::npos);
  EXPECT_EQ(second.find(region), std::string::npos);
  EXPECT_EQ(second.find(caps.ScrollRegion(0, 24)), std::string::npos);
  // One SGR sequence per change of pen, and never the reset without need.
  const std::regex twoSgrs("\x1b\\[[0-9;]*m\x1b\\[[0-9;]*m");
  EXPECT_FALSE(std::regex_search(first + second, twoSgrs));
  EXPECT_EQ(second.find(caps.exitAttributeMode), std::string::npos);
  // The scroll, the new line's frame and text, the pen between them: about 90 bytes here.
  EXPECT_LT(second.size(), 100u) << second;

  presenter.Invalidate();
  const std::string repaint = presenter.Frame(video);
  EXPECT_LT(second.size() * 20, repaint.size());
  EXPECT_EQ(presenter.Frame(video), "") << "nothing changed, nothing sent";
}

// The steps of the viewer as few bytes as they can be: the region set for
// the text area from the first frame (video memory names it), the new line's
// frame written after its text so the pen changes twice, the blanks left of
// a shorter line erased (bce), rows reached by line feeds.
TEST(Presenter, TheViewersStepsCostLittle) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  video.SetScrollArea(2, 24);
  TerminalPresenter presenter(caps, false, 25, 80);
  presenter.Follow(video);
  Emulator emulator(25, 80);
  DrawViewer(video, 1);
  const std::string first = presenter.Frame(video);
  EXPECT_NE(first.find(caps.ScrollRegion(1, 23)), std::string::npos);
  emulator.Feed(first);

  LineDown(video, 2);
  const std::string down = presenter.Frame(video);
  emulator.Feed(down);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
  EXPECT_EQ(down.find(caps.ScrollRegion(1, 23)), std::string::npos) << "set already";
  const std::regex sgr("\x1b\\[[0-9;]*m");
  EXPECT_EQ(std::distance(std::sregex_iterator(down.begin(), down.end(), sgr), std::sregex_iterator()), 2) << down;
  EXPECT_LT(down.size(), 80u) << down;

  // A page of shorter lines: each row's old rest erased, not written over with blanks.
  for (int row = 2; row <= 24; ++row) {
    video.Fill(row, 2, row, 79, {' ', 0x3E});
    video.At(row, 2) = {'x', 0x3E};
  }
  const std::string page = presenter.Frame(video);
  emulator.Feed(page);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
  EXPECT_NE(page.find(caps.EraseCharacters(77)), std::string::npos) << page;
  EXPECT_EQ(page.find(std::string(8, ' ')), std::string::npos) << page;
  EXPECT_NE(page.find(caps.cursorDown + caps.cursorLeft + "x"), std::string::npos) << page;
  EXPECT_LT(page.size(), 23u * 10) << page;
}

// ansi has no scrolling region: a line down deletes the text area's first
// row and inserts one above the status row, which comes back where it was;
// a line up the other way round. Neither rewrites the text area.
TEST(Presenter, WithoutARegionRowsScrollByDeletingAndInsertingLines) {
  const TerminalCapabilities caps = Load("ansi");
  ASSERT_FALSE(caps.CanScroll());
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  video.SetScrollArea(2, 24);
  TerminalPresenter presenter(caps, false, 25, 80);
  presenter.Follow(video);
  Emulator emulator(25, 80);
  DrawViewer(video, 1);
  emulator.Feed(presenter.Frame(video));
  LineDown(video, 2);
  const std::string down = presenter.Frame(video);
  emulator.Feed(down);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
  EXPECT_NE(down.find(caps.deleteLine), std::string::npos) << down;
  EXPECT_NE(down.find(caps.insertLine), std::string::npos) << down;
  EXPECT_LT(down.size(), 130u) << down;

  video.Scroll(2, 2, 24, 79, -1, {' ', 0x3E});
  VideoMemory expected(25, 80);
  DrawViewer(expected, 1);
  video.CopyIn(2, 2, 2, 79, expected.CopyOut(2, 2, 2, 79));
  const std::string up = presenter.Frame(video);
  emulator.Feed(up);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
  EXPECT_LT(up.size(), 130u) << up;
}

TEST(Presenter, ResetBytesGiveTheWholeScreenBackAndAfterInvalidateAllIsRepainted) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  TerminalPresenter presenter(caps, false, 25, 80);
  presenter.Follow(video);
  DrawViewer(video, 1);
  (void)presenter.Frame(video);
  LineDown(video, 2);
  (void)presenter.Frame(video);
  const std::string leave = presenter.ResetBytes();
  presenter.Invalidate();
  EXPECT_NE(leave.find(caps.ScrollRegion(0, 24)), std::string::npos);
  EXPECT_NE(leave.find(caps.exitAttributeMode), std::string::npos);
  Emulator emulator(25, 80);
  emulator.Feed(presenter.Frame(video));
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
}

TEST(Presenter, NarrowScrollIsRedrawnWithoutAScrollingRegion) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  TerminalPresenter presenter(caps, false, 25, 80);
  presenter.Follow(video);
  Emulator emulator(25, 80);
  DrawViewer(video, 1);
  emulator.Feed(presenter.Frame(video));
  video.Scroll(5, 20, 15, 40, 1, {' ', 0x70});
  const std::string frame = presenter.Frame(video);
  EXPECT_EQ(frame.find(caps.ScrollRegion(4, 14)), std::string::npos);
  emulator.Feed(frame);
  EXPECT_TRUE(ShowsAll(emulator, presenter, video));
}

TEST(Presenter, VideoLargerThanTheDisplayIsClipped) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  TerminalPresenter presenter(caps, false, 20, 60);
  Emulator emulator(20, 60);
  DrawViewer(video, 1);
  video.SetCursor(22, 10);  // off the display: hidden
  emulator.Feed(presenter.Frame(video));
  VideoMemory shown(20, 60);
  shown.CopyIn(1, 1, 20, 60, video.CopyOut(1, 1, 20, 60));
  EXPECT_TRUE(ShowsAll(emulator, presenter, shown));
}

// The last cell of a terminal that wraps at once after it (automatic margins
// without xenl): margins off around it, else inserted into place, never
// written where the terminal would scroll.
TEST(Presenter, TheLastCellIsWrittenWithoutScrolling) {
  struct Case {
    const char* what;
    const char* term;
    bool dropAmModes;
    bool dropInsert;
  };
  const Case cases[] = {
      {"margins off and on", "xterm-256color", false, false},
      {"insert mode", "xterm-256color", true, false},
      {"insert character (ansi)", "ansi", true, false},
      {"no way: left alone", "ansi", true, true},
  };
  for (const Case& c : cases) {
    TerminalCapabilities caps = Load(c.term);
    caps.autoRightMargin = true;
    caps.eatNewlineGlitch = false;
    if (c.dropAmModes) caps.enterAmMode = caps.exitAmMode = "";
    if (c.dropInsert) caps.enterInsertMode = caps.exitInsertMode = caps.insertCharacter = caps.parmIch = "";
    VideoMemory video(25, 80);
    video.SetCursorVisible(false);
    video.Fill(1, 1, 25, 80, {'.', 0x07});
    video.At(25, 80) = {'Z', 0x1E};
    video.At(25, 79) = {'Y', 0x07};
    TerminalPresenter presenter(caps, false, 25, 80);
    Emulator emulator(25, 80);
    const std::string frame = presenter.Frame(video);
    emulator.Feed(frame);
    if (c.dropInsert) {
      EXPECT_EQ(frame.find('Z'), std::string::npos) << c.what;
      continue;
    }
    EXPECT_TRUE(ShowsAll(emulator, presenter, video)) << c.what;
    if (!c.dropAmModes) {
      const size_t z = frame.find('Z');
      EXPECT_EQ(frame.rfind(caps.exitAmMode, z), z - caps.exitAmMode.size()) << c.what;
      EXPECT_EQ(frame.find(caps.enterAmMode, z), z + 1) << c.what;
    } else {
      // Z goes in at column 79, then Y is inserted before it.
      const size_t z = frame.find('Z');
      const std::string insert = caps.enterInsertMode.empty() ? caps.InsertCharacters(1) : caps.enterInsertMode;
      const size_t inserted = frame.find(insert, z);
      ASSERT_NE(inserted, std::string::npos) << c.what;
      EXPECT_GT(frame.find('Y', inserted), inserted) << c.what;
    }
  }
}

TEST(Presenter, PaddingIsCarriedOutNeverShown) {
  const TerminalCapabilities caps = Load("vt100");
  EXPECT_EQ(caps.MoveTo(4, 9), "\x1b[5;10H");
  EXPECT_EQ(caps.exitAttributeMode, "\x1b[m\x0f");
  EXPECT_EQ(caps.enterBold, "\x1b[1m");
  for (const std::string& s : {caps.scrollReverse, caps.enterBlink, caps.clearScreen, caps.ScrollRegion(1, 23)}) {
    EXPECT_EQ(s.find("$<"), std::string::npos) << s;
  }
}

// On a monochrome display black on black shows nothing, also blinking; dark grey still shows.
TEST(Presenter, MonochromeShowsBlackOnBlackAsBlank) {
  const TerminalCapabilities caps = Load("xterm-256color");
  TerminalPresenter presenter(caps, true, 25, 80);
  VideoMemory video(25, 80);
  video.At(1, 1) = {'X', 0x00};
  video.At(1, 2) = {'Y', 0x80};
  video.At(1, 3) = {'Z', 0x08};
  const std::string frame = presenter.Frame(video);
  EXPECT_EQ(frame.find('X'), std::string::npos);
  EXPECT_EQ(frame.find('Y'), std::string::npos);
  EXPECT_NE(frame.find('Z'), std::string::npos);
}

TEST(Presenter, JoinSgrKeepsOrderAndLeavesOtherFormsAlone) {
  EXPECT_EQ(JoinSgr({"\x1b[m", "\x1b[1m", "\x1b[31m"}), "\x1b[0;1;31m");
  EXPECT_EQ(JoinSgr({"\x1b(B\x1b[m", "\x1b[44m"}), "\x1b(B\x1b[0;44m");
  EXPECT_EQ(JoinSgr({"\x1b[1m", std::string_view("\x1b[5m\0\0", 6), "\x1b[7m"}),
            std::string("\x1b[1m\x1b[5m\0\0\x1b[7m", 14));
  EXPECT_EQ(JoinSgr({"", "\x1b[38;5;200m", ""}), "\x1b[38;5;200m");
}

}  // namespace
}  // namespace platform
