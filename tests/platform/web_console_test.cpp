// The web console on a page of the test's own, whose clock moves only when
// the console gives the browser its turn: the canvas gets the rasterizer's
// picture of what was presented (and only the rows that changed), the
// page's text follows the rows, blink goes on while the program waits or
// sleeps, keys arrive with the PC's codes and wake a wait, a long
// computation gives the browser short turns, and Ctrl-C stops the program
// where it should.
#include "platform/web/web_console.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "platform/pc/key_forms.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/screen_text.hpp"
#include "platform/pixels/vga_timing.hpp"

namespace {

using platform::DisplayEnded;
using platform::KeyCode;
using platform::PageKeyEvent;

class TestPage final : public platform::Page {
 public:
  // The page as the canvas shows it, 720 x 400, and what it was told.
  std::vector<std::uint32_t> canvas = std::vector<std::uint32_t>(720 * 400, 0);
  std::vector<platform::PixelArea> drawnAreas;  // the areas of every ShowAreas
  std::map<int, std::string> rowTexts;
  int textUpdates = 0;
  std::vector<std::uint64_t> shownFrames;
  std::vector<std::vector<std::string>> said;  // the lines of each Say
  std::vector<std::uint64_t> turns;  // the ms asked for at each turn
  std::string endedWhy = "(not ended)";
  std::uint64_t now = 1000;

  // A key that reaches the page at ms.
  void KeyAt(std::uint64_t ms, std::string key, std::string code = "", int modifiers = 0) {
    keys_.push_back({ms, {std::move(key), std::move(code), modifiers}});
  }

  // Copies the areas, and only them, onto the canvas.
  void ShowAreas(std::span<const std::uint32_t> pixels, int width, std::span<const platform::PixelArea> areas) override {
    for (const platform::PixelArea& area : areas) {
      for (int y = area.y; y < area.y + area.height; ++y) {
        const auto from = pixels.begin() + y * width + area.x;
        std::copy(from, from + area.width, canvas.begin() + y * width + area.x);
      }
      drawnAreas.push_back(area);
    }
  }
  void SetRowText(int row, std::string_view utf8) override {
    rowTexts[row] = std::string(utf8);
    ++textUpdates;
  }
  void Say(std::span<const std::string> lines) override { said.emplace_back(lines.begin(), lines.end()); }
  void Shown(const platform::VideoMemory&, std::uint64_t frame) override { shownFrames.push_back(frame); }
  bool TakeKeyEvent(PageKeyEvent& event) override {
    if (keys_.empty() || keys_.front().first > now) return false;
    event = keys_.front().second;
    keys_.pop_front();
    return true;
  }
  // The browser's turn: time goes on until the turn ends or a key comes.
  void Yield(std::uint64_t ms) override {
    turns.push_back(ms);
    std::uint64_t end = now + std::max<std::uint64_t>(ms, 1);
    if (!keys_.empty()) end = std::min(end, std::max(now, keys_.front().first));
    now = end;
  }
  std::uint64_t Milliseconds() override { return now; }
  double SecondsSinceMidnight() override { return 3600.0; }
  void Bell() override {}
  void Ended(std::string_view why) override { endedWhy = std::string(why); }

 private:
  std::deque<std::pair<std::uint64_t, PageKeyEvent>> keys_;
};

// A glyph bitmap of its own: each glyph's rows are its byte, so every
// character looks different without a font file.
platform::GlyphBitmap TestGlyphs() {
  platform::GlyphBitmap glyphs;
  for (int b = 0; b < platform::kGlyphCount; ++b) {
    for (int row = 0; row < platform::kGlyphHeight; ++row) glyphs.Row(static_cast<unsigned char>(b), row) = static_cast<std::uint8_t>(b ^ row);
  }
  return glyphs;
}

platform::WebOptions Options() {
  platform::WebOptions options;
  options.glyphs = TestGlyphs();
  return options;
}

void Write(platform::VideoMemory& video, int row, int column, std::string_view text, std::uint8_t attr = 0x1E) {
  for (char c : text) video.At(row, column++) = {static_cast<std::uint8_t>(c), attr};
}

// The rasterizer's picture of video in frame, in the canvas's order.
std::vector<std::uint32_t> Expected(const platform::VideoMemory& video, std::uint64_t frame) {
  const platform::GlyphBitmap glyphs = TestGlyphs();
  platform::Rasterizer rasterizer(glyphs, false, platform::PixelOrder::Abgr);
  (void)rasterizer.Update(video, frame);
  return {rasterizer.Pixels().begin(), rasterizer.Pixels().end()};
}

TEST(WebConsole, TheCanvasShowsWhatWasPresentedAndOnlyTheRowsThatChanged) {
  TestPage page;
  platform::WebConsole console(page, Options());
  console.Video().SetCursorVisible(false);
  Write(console.Video(), 1, 1, "QEL");
  Write(console.Video(), 25, 70, "\x01 einde");
  console.Present();
  EXPECT_EQ(page.canvas, Expected(console.Video(), page.shownFrames.back()));
  EXPECT_EQ(page.rowTexts[1], "QEL");
  EXPECT_EQ(page.rowTexts[25], platform::RowTextUtf8(console.Video(), 25));
  EXPECT_EQ(page.rowTexts[25], std::string(69, ' ') + "\xE2\x98\xBA einde");  // the PC's picture of byte 1

  page.drawnAreas.clear();
  const int textUpdates = page.textUpdates;
  Write(console.Video(), 12, 5, "midden");
  console.Present();
  ASSERT_EQ(page.drawnAreas.size(), 1u);
  EXPECT_EQ(page.drawnAreas[0], (platform::PixelArea{4 * 9, 11 * 16, 6 * 9, 16})) << "the six cells written";
  EXPECT_EQ(page.textUpdates, textUpdates + 1);
  EXPECT_EQ(page.canvas, Expected(console.Video(), page.shownFrames.back()));

  // Two cells far apart (as the logo's twinkle changes them): two small
  // areas, the rows and cells between them left alone.
  page.drawnAreas.clear();
  console.Video().At(2, 61).attr = 0x0C;
  console.Video().At(23, 79).attr = 0x0A;
  console.Present();
  EXPECT_EQ(page.drawnAreas, (std::vector<platform::PixelArea>{{60 * 9, 16, 9, 16}, {78 * 9, 22 * 16, 9, 16}}));
  EXPECT_EQ(page.textUpdates, textUpdates + 1) << "colours change no text";
  EXPECT_EQ(page.canvas, Expected(console.Video(), page.shownFrames.back()));
}

// The reader hears what came new in the text (the reading rules are
// screen_reading's) once the screen has stood still a moment: the rows, a
// message once, in UTF-8; not the steps of an animation, nothing while
// nothing new stands, and not a key typed into a field.
TEST(WebConsole, WhatCameNewToReadIsSaidOnceTheScreenStandsStill) {
  TestPage page;
  platform::WebConsole console(page, Options());
  platform::VideoMemory& video = console.Video();
  auto still = [&] { console.Time().SleepMilliseconds(2 * platform::ReadingPace::kStillMs); };
  video.Reading() = {.top = 2, .left = 1, .bottom = 24, .right = 80};
  Write(video, 1, 1, "titel");
  Write(video, 25, 1, "Regel: 1 - 2");
  for (const char* step : {"Ee", "Eerste", "Eerste  regel \x01"}) {
    Write(video, 2, 1, step);
    console.Present();
    console.Time().SleepMilliseconds(3);
  }
  Write(video, 3, 1, "Tweede regel");
  console.Present();
  EXPECT_TRUE(page.said.empty());
  still();
  ASSERT_EQ(page.said.size(), 1u);
  EXPECT_EQ(page.said[0], (std::vector<std::string>{"Eerste regel \xE2\x98\xBA", "Tweede regel"}));
  console.Present();
  still();
  EXPECT_EQ(page.said.size(), 1u);
  video.Fill(25, 1, 25, 80, {' ', 0x1E});
  Write(video, 25, 1, "Tekst niet gevonden. Druk een toets in...");
  video.Reading().messageRow = 25;
  console.Present();
  still();
  ASSERT_EQ(page.said.size(), 2u);
  EXPECT_EQ(page.said[1], std::vector<std::string>{"Tekst niet gevonden. Druk een toets in..."});
  Write(video, 25, 1, "Zoek: c");
  video.Fill(25, 8, 25, 80, {' ', 0x1E});
  console.Present();
  still();
  Write(video, 25, 8, "i");
  console.Present();
  still();
  EXPECT_EQ(page.said.size(), 3u);
}

TEST(WebConsole, BlinkGoesOnWhileTheProgramWaitsOrSleepsAndOnlyWhatWasPresentedShows) {
  TestPage page;
  platform::WebConsole console(page, Options());
  console.Video().SetCursorVisible(false);
  Write(console.Video(), 3, 3, "knipper", 0x9E);
  console.Present();

  // Written but not presented: the sleep's pictures leave it out.
  Write(console.Video(), 5, 5, "nog niet");
  console.Time().SleepMilliseconds(500);  // more than one blink phase (16 frames at 70 Hz)
  platform::VideoMemory presented(25, 80);
  presented.SetCursorVisible(false);
  Write(presented, 3, 3, "knipper", 0x9E);
  EXPECT_GE(page.shownFrames.size(), 3u);
  EXPECT_EQ(page.canvas, Expected(presented, page.shownFrames.back()));

  // A wait for a key: the key at 3000 ms wakes it; the phases went on meanwhile.
  page.KeyAt(3000, "Enter");
  const std::size_t before = page.shownFrames.size();
  EXPECT_EQ(console.WaitKey(), platform::kKeyEnter);
  EXPECT_EQ(page.now, 3000u);
  EXPECT_GE(page.shownFrames.size(), before + 4);
  EXPECT_EQ(page.canvas, Expected(console.Video(), page.shownFrames.back()));
}

TEST(WebConsole, KeysComeWithThePcsCodesAndTypedAheadOnesBeforeAnyPresent) {
  TestPage page;
  platform::WebConsole console(page, Options());
  page.KeyAt(0, "PageDown", "PageDown", platform::kModCtrl);
  page.KeyAt(0, "Shift", "ShiftLeft", platform::kModShift);  // no key of the PC: left out
  page.KeyAt(0, "\xC3\xAB", "KeyE");
  page.KeyAt(0, "c", "KeyC", platform::kModCtrl);
  EXPECT_TRUE(console.KeyWaiting());
  EXPECT_EQ(console.WaitKey(), platform::kKeyCtrlPgDn);
  EXPECT_TRUE(page.shownFrames.empty()) << "keys typed ahead are carried out before anything is shown";
  EXPECT_EQ(console.TakeKey(), std::optional<KeyCode>(137));
  EXPECT_EQ(console.WaitKey(), platform::kKeyBreak);  // breakEnds is off: Ctrl-C is a key
  EXPECT_EQ(console.TakeKey(), std::nullopt);

  page.KeyAt(page.now, "x");
  console.DiscardKeys();
  EXPECT_FALSE(console.KeyWaiting());
  EXPECT_FALSE(console.WaitInput(-1, 200));
  page.KeyAt(page.now + 50, "y");
  EXPECT_TRUE(console.WaitInput(-1, 200));
  EXPECT_EQ(console.TakeKey(), std::optional<KeyCode>('y'));
}

TEST(WebConsole, ALongComputationGivesTheBrowserShortTurns) {
  TestPage page;
  platform::WebConsole console(page, Options());
  // A loop that looks at the keyboard every 5 ms for a second.
  for (int i = 0; i < 200; ++i) {
    page.now += 5;
    (void)console.KeyWaiting();
  }
  const auto turns = std::count(page.turns.begin(), page.turns.end(), 0u);
  EXPECT_GE(turns, 15);
  EXPECT_LE(turns, 40);
}

TEST(WebConsole, CtrlCStopsTheProgramWhereItShouldAndTheEndIsTold) {
  {
    TestPage page;
    platform::WebOptions options = Options();
    options.breakEnds = true;
    platform::WebConsole console(page, options);
    page.KeyAt(0, "c", "KeyC", platform::kModCtrl);
    try {
      console.WaitKey();
      ADD_FAILURE() << "Ctrl-C did not stop";
    } catch (const DisplayEnded& ended) {
      EXPECT_EQ(ended.why, DisplayEnded::Why::Break);
    }
    EXPECT_EQ(page.endedWhy, "Gestopt met Ctrl-C");
  }
  TestPage page;
  {
    platform::WebConsole console(page, Options());
    console.Present();
    console.Release();
    EXPECT_EQ(page.endedWhy, "");
    const std::size_t pictures = page.shownFrames.size();
    console.Present();
    EXPECT_EQ(console.WaitKey(), platform::kKeyEsc);
    EXPECT_EQ(page.shownFrames.size(), pictures) << "nothing is drawn after the end";
  }
}

}  // namespace
