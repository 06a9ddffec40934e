// The VGA's text-mode clock and geometry: 70 frames a second, characters
// with attribute bit 7 shown for 16 frames and hidden for 16, the cursor
// shown for 8 and hidden for 8; cells of 9 x 16 dots, the cursor in dot rows
// 13 and 14 as the BIOS set it for 80 x 25, the monochrome underline in dot
// row 15 (mode 7's underline location register holds 0Fh), below the
// cursor. Frames are counted from a console's
// clock, so a virtual clock drives blink and cursor in tests.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint64_t kFramesPerSecond = 70;
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kCursorFirstRow = 13;
inline constexpr int kCursorLastRow = 14;
inline constexpr int kUnderlineRow = 15;
inline constexpr std::uint64_t kBlinkFrames = 16;   // on, then as long off
inline constexpr std::uint64_t kCursorFrames = 8;   // on, then as long off

// The frame shown at ms milliseconds of the clock.
constexpr std::uint64_t FrameAtMilliseconds(std::uint64_t ms) { return ms * kFramesPerSecond / 1000; }
// The first millisecond of frame.
constexpr std::uint64_t MillisecondsAtFrame(std::uint64_t frame) {
  return (frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

// Whether blinking characters are shown in frame.
constexpr bool BlinkShown(std::uint64_t frame) { return (frame / kBlinkFrames) % 2 == 0; }
// Whether the cursor is shown in frame.
constexpr bool CursorShown(std::uint64_t frame) { return (frame / kCursorFrames) % 2 == 0; }

}  // namespace platform
