// The pixel console: what is drawn and when the picture changes by itself.
#include "platform/pixels/pixel_console.hpp"

#include <algorithm>
#include <climits>

#include "platform/pixels/vga_timing.hpp"

namespace platform {

// Draws presented video memory at the frame the console's clock gives and hands the changed rows
// to the display's Put, while NextSelfChangeMs tells how long that picture holds without a new
// present. The rasterizer is built from the member glyphs_, which must stay declared before it.
PixelConsole::PixelConsole(int rows, int columns, bool monochrome, const GlyphBitmap& glyphs, PixelOrder order,
                           bool breakEnds)
    : Console(rows, columns, monochrome), glyphs_(glyphs), rasterizer_(glyphs_, monochrome, order), breakEnds_(breakEnds) {}

void PixelConsole::Typed(KeyCode key) {
  if (key == kKeyBreak && breakEnds_) EndProgram({DisplayEnded::Why::Break});
  Keys().push_back(key);
}

int PixelConsole::NextSelfChangeMs() {
  const std::uint64_t now = Time().Milliseconds();
  const std::uint64_t next = rasterizer_.NextChangeFrame(FrameAtMilliseconds(now));
  // No blinking cell and no cursor: the picture never changes by itself, which -1 tells.
  if (next == UINT64_MAX) return -1;
  const std::uint64_t at = MillisecondsAtFrame(next);
  // A change already due gives 0; a distant one is capped to fit an int.
  return at > now ? static_cast<int>(std::min<std::uint64_t>(at - now, INT_MAX)) : 0;
}

void PixelConsole::Draw(const VideoMemory& video) {
  const std::uint64_t frame = FrameAtMilliseconds(Time().Milliseconds());
  const RowRange changed = rasterizer_.Update(video, frame);
  Put(rasterizer_, changed, frame);
}

}  // namespace platform
