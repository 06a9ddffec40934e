// The column wipe, which sweeps the screen clear from right to left two
// columns at a time, and the remarks page shown before the hand-over.
#pragma once

#include <cstdint>

#include "intro/intro_state.hpp"

namespace intro {

// The short pause after each column pair, so a full sweep takes about half a second.
constexpr std::uint64_t kWipePairMs = 12;

// For c = startColumn, startColumn - 2, ... >= 1, rows 1-25: two blanks at
// (row, c) in the current colours. The cursor ends at (25, 3).
void WipeColumns(IntroState& state, int startColumn);

// The 25 remark lines in yellow on blue from column 1 of rows 1-25, a wait
// for one key, then the prompt field (row 25, columns 63-79) blanked in light
// grey on black. Leaves those colours and the cursor at (25, 80).
void ShowRemarksPage(IntroState& state);

}  // namespace intro
