// The waiting title screen, where the hidden logo lights up cell by cell in
// random colours until a key is pressed, and the closing sequence that
// follows it up to the hand-over.
#pragma once

#include <cstdint>

#include "intro/intro_state.hpp"

namespace intro {

// The twinkle runs in frames: this many passes (a key poll and a step each),
// then a present and a sleep for the rest of the frame, about a thousand
// passes a second, as on a PC of the time.
constexpr int kTwinklePassesPerFrame = 20;
constexpr std::uint64_t kTwinkleFrameMs = 20;

// A foreground 1-14 drawn from one random number, 8 (dark grey) replaced by 9.
int RandomLogoColor(RandomSource& random);

// One attempt: a random cell of rows 1-24, columns 60-79 (column drawn
// first, then row); a cell holding 219 is repainted in RandomLogoColor on 0.
void TwinkleStep(IntroState& state);

// Shows the blinking prompt "Toets <Enter --->" at (25, 63), empties the key
// queue, and twinkles until a key is taken.
void WaitOnTitleScreen(IntroState& state);

// Coloured logo, wipe in black on blue, remarks page, wipe in blue on black,
// StartModule("MAIN.TBC"). Does not return.
[[noreturn]] void CloseAndHandOver(IntroState& state);

}  // namespace intro
