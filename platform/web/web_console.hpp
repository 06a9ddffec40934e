// The console in a web page: video memory drawn by the rasterizer onto the
// page's canvas pixel for pixel as a VGA showed it, the screen's rows
// mirrored as text in the page, what came new in the text the user reads
// said to the page's screen reader at each present (the article's new rows,
// a message or question, the chosen line; never the frame or the status),
// keys from the page with the PC's codes (page_keys.hpp), the bell as the
// page's tone.
//
// A page runs one thing at a time: while the program computes, the browser
// neither draws nor hears keys. So every wait of the program (for a key, a
// pause of its clock) gives the browser its turn, and a program that
// computes long (a file loading, a search) gives it a short turn every few
// hundredths of a second at its presents and its looks at the keyboard.
// Ctrl-C where it stops the program tells the page so and ends the program
// (DisplayEnded).
#pragma once

#include <string>
#include <vector>

#include "platform/pc/reading_pace.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/pixel_console.hpp"
#include "platform/web/page.hpp"

namespace platform {

struct WebOptions {
  int rows = 25;
  int columns = 80;
  GlyphBitmap glyphs;
  bool monochrome = false;
  // true: Ctrl-C stops the program at once (the intro); false: it is key code 0.
  bool breakEnds = false;
};

class WebConsole final : public PixelConsole {
 public:
  WebConsole(Page& page, const WebOptions& options);
  ~WebConsole() override { Release(); }

 private:
  // The page's time; a sleep of its own gives the browser its turn.
  class PageClock final : public Clock {
   public:
    explicit PageClock(Page& page) : page_(page) {}
    std::uint64_t Milliseconds() override { return page_.Milliseconds(); }
    double SecondsSinceMidnight() override { return page_.SecondsSinceMidnight(); }
    void SleepMilliseconds(std::uint64_t ms) override { page_.Yield(ms); }

   private:
    Page& page_;
  };

  // Console
  Clock& BaseClock() override { return clock_; }
  void Show(const VideoMemory& presented) override;
  void TakeInput() override;
  // A page reads only files that are there at once: a descriptor is
  // readable. A wait ends when the screen is to be said.
  bool WaitForInput(int ms, int otherFd) override;
  void Ring() override { page_.Bell(); }
  // The page says the program has ended, and why when it was stopped.
  bool GiveBack() override;
  // PixelConsole: the canvas's areas, the page's text of their rows.
  void Put(const Rasterizer& picture, std::span<const CellArea> changed, std::uint64_t frame) override;

  // Tells the page what came new to read since it was told last, once the
  // screen has stood still long enough (reading_pace.hpp).
  void SayWhenStill();
  // Takes the keys the page holds into the queue.
  void TakePageKeys();
  // Gives the browser its turn for up to ms, then takes the keys it brought.
  void GiveTurn(std::uint64_t ms);
  // A short turn when the last one is a while ago.
  void GiveTurnWhenDue();

  Page& page_;
  PageClock clock_;
  std::vector<std::string> rowTexts_;  // what the page's text shows of each row
  std::vector<PixelArea> areas_;       // the areas of the last Put, in pixels
  ReadingPace reading_;
  std::uint64_t lastTurnMs_ = 0;
};

}  // namespace platform
