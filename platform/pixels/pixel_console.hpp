// A console that shows the PC's pixels: a window, a page, and the next
// display that draws pixels. It draws video memory as it stood at the last
// present with the rasterizer, lets blink and the cursor go on by the
// console's clock (70 frames a second, so a test's virtual clock drives
// them) and hands the display only the cell rows that changed, so a display
// uploads and announces no more than those, and nothing while nothing
// changes. Keys typed on the display pass Typed, where Ctrl-C ends the
// program while it should (DisplayEnded).
#pragma once

#include <cstdint>

#include "platform/pc/console.hpp"
#include "platform/pixels/glyph_bitmap.hpp"
#include "platform/pixels/rasterizer.hpp"

namespace platform {

class PixelConsole : public Console {
 public:
  // true: Ctrl-C ends the program at once from now on (the intro); false:
  // it is key code 0.
  void SetBreakEnds(bool ends) { breakEnds_ = ends; }
  // The picture of what was presented last, as drawn last.
  const Rasterizer& Raster() const { return rasterizer_; }

 protected:
  PixelConsole(int rows, int columns, bool monochrome, const GlyphBitmap& glyphs, PixelOrder order, bool breakEnds);

  // Puts the picture's cell rows `changed` (drawn for frame) on the display;
  // changed is empty when nothing changed.
  virtual void Put(const Rasterizer& picture, RowRange changed, std::uint64_t frame) = 0;
  // Queues a key typed on the display; Ctrl-C ends the program where it should.
  void Typed(KeyCode key);
  // Every row is drawn again next time (the display lost its picture).
  void RedrawAll() { rasterizer_.Invalidate(); }

  // Console
  void Show(const VideoMemory& presented) override { Draw(presented); }
  void Refresh() override { Draw(Presented()); }
  int NextSelfChangeMs() override;

 private:
  void Draw(const VideoMemory& video);

  GlyphBitmap glyphs_;
  Rasterizer rasterizer_;
  bool breakEnds_;
};

}  // namespace platform
