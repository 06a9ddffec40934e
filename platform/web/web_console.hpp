// The console in a web page: video memory drawn by the rasterizer onto the
// page's canvas pixel for pixel as a VGA showed it, the screen's rows
// mirrored as text in the page, keys from the page with the PC's codes
// (page_keys.hpp), the bell as the page's tone.
//
// A page runs one thing at a time: while the program computes, the browser
// neither draws nor hears keys. So every wait of the program (for a key, a
// pause of its clock) gives the browser its turn, drawing blink and cursor
// as they change meanwhile, and a program that computes long (a file
// loading, a search) gives it a short turn every few hundredths of a second
// at its presents and its looks at the keyboard. The picture is drawn from
// what was presented last, never from cells written since.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc/console.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/web/page.hpp"

namespace platform {

struct WebOptions {
  int rows = 25;
  int columns = 80;
  GlyphBitmap glyphs;
  bool monochrome = false;
  // true: Ctrl-C stops the program at once (the intro); false: it is key code 0.
  bool breakEnds = false;
  // Called when Ctrl-C stops the program, after the page was told (the
  // tidying up); the process then exits with 130, as a shell reports Ctrl-C.
  std::function<void()> onBreak;
};

class WebConsole final : public Console {
 public:
  WebConsole(Page& page, WebOptions options);
  ~WebConsole() override { Release(); }

  // Console
  VideoMemory& Video() override { return video_; }
  void Present() override;
  bool KeyWaiting() override;
  std::optional<KeyCode> TakeKey() override;
  KeyCode WaitKey() override;
  bool WaitInput(int otherFd, int timeoutMs) override;
  void DiscardKeys() override;
  void Bell() override { page_.Bell(); }
  bool Monochrome() const override { return options_.monochrome; }
  Clock& Time() override { return clock_; }
  int DisplayRows() const override { return video_.Rows(); }
  int DisplayColumns() const override { return video_.Columns(); }
  bool RequestSize(int rows, int columns) override { return rows <= video_.Rows() && columns <= video_.Columns(); }
  // The page says the program has ended; nothing is drawn after it.
  void Release() override;
  // The page stays this program's: nothing else runs on it meanwhile.
  void Suspend() override {}
  void Resume() override {}

  // Whether Ctrl-C stops the program at once from now on (see WebOptions).
  void SetBreakEnds(bool ends) { options_.breakEnds = ends; }
  // Waits ms milliseconds with the browser at its turn, the picture kept
  // going; keys typed meanwhile are queued.
  void Sleep(std::uint64_t ms);

 private:
  // The page's clock; its sleeps are the console's.
  class PageClock final : public Clock {
   public:
    explicit PageClock(WebConsole& console) : console_(console) {}
    std::uint64_t Milliseconds() override { return console_.page_.Milliseconds(); }
    double SecondsSinceMidnight() override { return console_.page_.SecondsSinceMidnight(); }
    void SleepMilliseconds(std::uint64_t ms) override { console_.Sleep(ms); }

   private:
    WebConsole& console_;
  };

  // Takes the keys the page holds into the queue.
  void TakePageKeys();
  // Brings the canvas and the page's text up to date with what was presented.
  void Redraw();
  // Gives the browser its turn for up to ms, then takes the keys it brought.
  void GiveTurn(std::uint64_t ms);
  // A short turn when the last one is a while ago.
  void GiveTurnWhenDue();
  // Milliseconds until blink or cursor change the picture by themselves.
  std::uint64_t UntilNextChange();
  KeyCode Take();
  [[noreturn]] void Break();

  Page& page_;
  WebOptions options_;
  VideoMemory video_;
  VideoMemory shown_;  // what was presented last; the picture is drawn from it
  Rasterizer rasterizer_;
  PageClock clock_;
  std::deque<KeyCode> keys_;
  std::vector<std::string> rowTexts_;  // what the page's text shows of each row
  std::uint64_t lastTurnMs_ = 0;
  bool released_ = false;
};

}  // namespace platform
