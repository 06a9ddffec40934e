// The title panel: the framed card in columns 1-58 of the title screen, with
// the red header (name, subtitle, issue line, rights notice) and two green
// boxes (this highlights; what the magazine is, its publisher, price
// and staff).
#pragma once

#include "intro/intro_state.hpp"

namespace intro {

// Paints columns 1-58 of rows 1-25 in one pass; columns 59-80 are never
// touched. Leaves colour entries 1 on 2 current and the cursor at (23, 1).
void PaintTitlePanel(IntroState& state);

}  // namespace intro
