// The block-letter logo in the strip of columns 60-79, rows 1-24.
#pragma once

#include "intro/intro_state.hpp"

namespace intro {

// How the logo is drawn: in its own colours, or hidden (black on black on a
// colour display). Any value but Coloured draws it hidden.
enum class LogoLook : int { Hidden = 0, Coloured = 1 };

// Draws the three letters: in light red, white and light blue (colour entries
// 12, 15 and 9 on 0) when look is Coloured, else hidden in entry 0 on 0.
// Writes only stroke cells; the cursor ends at (24, 64) after the last span,
// the third letter's colours stay current.
void DrawLogo(IntroState& state, LogoLook look);

}  // namespace intro
