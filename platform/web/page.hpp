// What the web console needs of the page it runs in: a canvas to put the
// picture's rows on, the screen's rows as text beside it, what came new in
// them for a screen reader, the keys the page took, the time, and a way to
// give the browser its turn. The browser's page
// (browser_page.hpp) is the real one; a test's own stands in for it, so the
// console is tested without a browser.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/pc/video_memory.hpp"
#include "platform/pixels/rasterizer.hpp"

namespace platform {

// A key going down in the page, as the browser tells it (KeyboardEvent's
// key and code, and the modifiers held as kModShift, kModAlt and kModCtrl).
struct PageKeyEvent {
  std::string key;
  std::string code;
  int modifiers = 0;
};

class Page {
 public:
  virtual ~Page() = default;

  // Puts the areas of the picture on the canvas, and nothing else of it
  // (pixels: the whole picture, width a row, in the canvas's byte order).
  virtual void ShowAreas(std::span<const std::uint32_t> pixels, int width, std::span<const PixelArea> areas) = 0;
  // The text of screen row `row` (from 1) in UTF-8, for the page's own text.
  virtual void SetRowText(int row, std::string_view utf8) = 0;
  // Says lines (UTF-8) to a screen reader: what came new in the text the
  // user reads since the last present (platform/pc/screen_reading.hpp).
  virtual void Say(std::span<const std::string> lines) = 0;
  // The cells and the cursor the canvas shows now, and the frame they are
  // drawn for (blink and cursor), after each change of the picture; a page
  // that does not ask to know (the published one) is not told.
  virtual void Shown(const VideoMemory& video, std::uint64_t frame) = 0;

  // Takes the oldest key the page holds; false when it holds none.
  virtual bool TakeKeyEvent(PageKeyEvent& event) = 0;
  // Gives the browser its turn for up to ms milliseconds (0: just a turn);
  // returns sooner when a key arrives.
  virtual void Yield(std::uint64_t ms) = 0;

  // Monotonic milliseconds, and the local time of day in seconds.
  virtual std::uint64_t Milliseconds() = 0;
  virtual double SecondsSinceMidnight() = 0;

  virtual void Bell() = 0;
  // The program gave the display back; why (empty: it ended as it should).
  virtual void Ended(std::string_view why) = 0;
};

}  // namespace platform
