// The block-letter logo in the strip of columns 60-79, rows 1-24.
#pragma once

#include "intro/intro_state.hpp"

namespace intro {

// The two values callers pass; any value but kLogoColoured draws the hidden logo.
constexpr int kLogoHidden = 0;
constexpr int kLogoColoured = 1;

// Draws the three letters: in light red, white and light blue (colour entries
// 12, 15 and 9 on 0) when visible is exactly kLogoColoured, else hidden in
// entry 0 on 0.
// Writes only stroke cells; the cursor ends at (24, 64) after the last span,
// the third letter's colours stay current.
void DrawLogo(IntroState& state, int visible);

}  // namespace intro
