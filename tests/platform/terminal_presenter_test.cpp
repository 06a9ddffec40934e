// The presenter's frames played into a terminal emulator (libvterm): after
// any mix of cell writes, fills and scrolls the emulated screen equals video
// memory; a scroll costs a fraction of a repaint; unchanged video sends nothing.
#include "platform/terminal_presenter.hpp"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>

#include "platform/glyph_table.hpp"

namespace platform {
namespace {

class Emulator {
 public:
  Emulator(int rows, int columns) : vt_(vterm_new(rows, columns)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    static const VTermScreenCallbacks callbacks = {nullptr, nullptr, nullptr, &Emulator::SetTermProp,
                                                   nullptr, nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }
  VTermScreenCell At(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
  }
  VTermPos Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }
  bool CursorVisible() const { return cursorVisible_; }

 private:
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursorVisible_ = value->boolean != 0;
    return 1;
  }

  VTerm* vt_;
  VTermScreen* screen_;
  bool cursorVisible_ = true;
};

TerminalCapabilities Load(const char* term) {
  TerminalCapabilities caps;
  std::string error;
  EXPECT_TRUE(LoadTerminalCapabilities(term, caps, error)) << error;
  return caps;
}

// The emulated cell shows the video cell: glyph, colours and blink.
::testing::AssertionResult Shows(const Emulator& emulator, const VideoMemory& video, int row, int column, int colors) {
  const Cell cell = video.At(row, column);
  const VTermScreenCell shown = emulator.At(row, column);
  const char32_t glyph = shown.chars[0] == 0 ? U' ' : static_cast<char32_t>(shown.chars[0]);
  const int fg = AttrForeground(cell.attr);
  const int wantFg = kAnsiOfPcColour[fg & 7] + (fg >= 8 && colors >= 16 ? 8 : 0);
  const bool wantBold = fg >= 8 && colors < 16;
  if (glyph != GlyphOf(cell.ch) || !VTERM_COLOR_IS_INDEXED(&shown.fg) || shown.fg.indexed.idx != wantFg ||
      !VTERM_COLOR_IS_INDEXED(&shown.bg) || shown.bg.indexed.idx != kAnsiOfPcColour[AttrBackground(cell.attr)] ||
      (shown.attrs.blink != 0) != AttrBlink(cell.attr) || (shown.attrs.bold != 0) != wantBold) {
    return ::testing::AssertionFailure() << "cell " << row << "," << column << " byte " << int(cell.ch) << " attr "
                                         << int(cell.attr) << " shows U+" << std::hex << int(glyph);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsAll(const Emulator& emulator, const VideoMemory& video, int colors) {
  for (int row = 1; row <= video.Rows(); ++row) {
    for (int column = 1; column <= video.Columns(); ++column) {
      if (auto result = Shows(emulator, video, row, column, colors); !result) return result;
    }
  }
  return ::testing::AssertionSuccess();
}

class PresenterOn : public ::testing::TestWithParam<const char*> {};

TEST_P(PresenterOn, EmulatedScreenFollowsVideoMemoryThroughWritesFillsAndScrolls) {
  const TerminalCapabilities caps = Load(GetParam());
  VideoMemory video(25, 80);
  TerminalPresenter presenter(caps, false, 25, 80);
  Emulator emulator(25, 80);
  std::mt19937 random(7);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto anyCell = [&] { return Cell{static_cast<std::uint8_t>(pick(0, 255)), static_cast<std::uint8_t>(pick(0, 255))}; };
  for (int round = 0; round < 150; ++round) {
    for (int n = pick(0, 30); n > 0; --n) video.At(pick(1, 25), pick(1, 80)) = anyCell();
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
    emulator.Feed(presenter.Frame(video));
    ASSERT_TRUE(ShowsAll(emulator, video, caps.colors)) << "round " << round;
    ASSERT_EQ(emulator.CursorVisible(), video.CursorVisible()) << "round " << round;
    if (video.CursorVisible()) {
      EXPECT_EQ(emulator.Cursor().row + 1, video.CursorRow()) << "round " << round;
      EXPECT_EQ(emulator.Cursor().col + 1, video.CursorColumn()) << "round " << round;
    }
    EXPECT_TRUE(video.PendingScrolls().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, PresenterOn, ::testing::Values("xterm-256color", "xterm", "screen"),
                         [](const auto& p) { return std::string(p.param) == "xterm-256color" ? std::string("xterm256")
                                                                                              : std::string(p.param); });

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

TEST(Presenter, OneLineScrollCostsAFractionOfARepaint) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  video.SetCursorVisible(false);
  TerminalPresenter presenter(caps, false, 25, 80);
  Emulator emulator(25, 80);
  DrawViewer(video, 1);
  emulator.Feed(presenter.Frame(video));

  // Down one line: the text area scrolls up, the new last line is drawn.
  video.Scroll(2, 2, 24, 79, 1, {' ', 0x3E});
  VideoMemory expected(25, 80);
  DrawViewer(expected, 2);
  video.CopyIn(24, 2, 24, 79, expected.CopyOut(24, 2, 24, 79));
  const std::string scroll = presenter.Frame(video);
  emulator.Feed(scroll);
  EXPECT_TRUE(ShowsAll(emulator, video, caps.colors));

  presenter.Invalidate();
  const std::string repaint = presenter.Frame(video);
  EXPECT_LT(scroll.size(), 130u) << "repaint " << repaint.size();
  EXPECT_LT(scroll.size() * 10, repaint.size());
  EXPECT_EQ(presenter.Frame(video), "") << "nothing changed, nothing sent";
}

TEST(Presenter, NarrowScrollIsRedrawnWithoutAScrollingRegion) {
  const TerminalCapabilities caps = Load("xterm-256color");
  VideoMemory video(25, 80);
  TerminalPresenter presenter(caps, false, 25, 80);
  Emulator emulator(25, 80);
  DrawViewer(video, 1);
  emulator.Feed(presenter.Frame(video));
  video.Scroll(5, 20, 15, 40, 1, {' ', 0x70});
  const std::string frame = presenter.Frame(video);
  EXPECT_EQ(frame.find(caps.ScrollRegion(4, 14)), std::string::npos);
  emulator.Feed(frame);
  EXPECT_TRUE(ShowsAll(emulator, video, caps.colors));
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
  EXPECT_TRUE(ShowsAll(emulator, shown, caps.colors));
}

TEST(Presenter, LastCellIsLeftAloneWhereWritingItWouldScroll) {
  TerminalCapabilities caps = Load("xterm-256color");
  caps.autoRightMargin = true;
  caps.eatNewlineGlitch = false;
  VideoMemory video(25, 80);
  video.At(25, 80) = {'Z', 0x07};
  video.At(25, 79) = {'Y', 0x07};
  TerminalPresenter presenter(caps, false, 25, 80);
  const std::string frame = presenter.Frame(video);
  EXPECT_NE(frame.find('Y'), std::string::npos);
  EXPECT_EQ(frame.find('Z'), std::string::npos);
}

TEST(Presenter, MonochromeUsesNoColours) {
  const TerminalCapabilities caps = Load("xterm-256color");
  TerminalPresenter presenter(caps, true, 25, 80);
  for (int attr = 0; attr < 256; ++attr) {
    const std::string bytes = presenter.AttributeBytes(static_cast<std::uint8_t>(attr));
    EXPECT_EQ(bytes.find("\x1b[3"), std::string::npos) << attr;
    EXPECT_EQ(bytes.find("\x1b[4"), std::string::npos) << attr;
  }
  EXPECT_EQ(presenter.GlyphBytes({'X', 0x00}), " ");
  EXPECT_EQ(presenter.GlyphBytes({'X', 0x80}), " ");
  EXPECT_EQ(presenter.GlyphBytes({'X', 0x08}), "X");
}

// A pen change sends only what differs; switching a mode off resets them all.
TEST(Presenter, PenChangeSendsOnlyWhatDiffers) {
  const TerminalCapabilities caps = Load("xterm-256color");
  TerminalPresenter presenter(caps, false, 25, 80);
  struct Case {
    int from;
    std::uint8_t to;
    std::string want;
  };
  const Case cases[] = {
      {0x1C, 0x3E, caps.Foreground(11) + caps.Background(6)},  // frame to text: both colours
      {0x1F, 0x4F, caps.Background(1)},                        // same foreground
      {0x3E, 0x3E, ""},
      {0x07, 0x87, caps.enterBlink},                           // blink added
      {0x87, 0x07, presenter.AttributeBytes(0x07)},            // blink off: reset
      {-1, 0x07, caps.exitAttributeMode + caps.Foreground(7) + caps.Background(0)},
  };
  for (const Case& c : cases) EXPECT_EQ(presenter.PenChange(c.from, c.to), c.want) << c.from << " to " << int(c.to);
}

}  // namespace
}  // namespace platform
