// The opening screens: the picture from "R.ASC", the copy notice over it in
// two stages, the reading of "REMS.ASC", and a full-width sweep into the
// title screen's text mode. About ten seconds of pauses (2, 3 and 5 s).
#pragma once

#include "intro/intro_state.hpp"

namespace intro {

// Needs OpeningLines and the colour tables; fills RemarkLines and leaves the
// screen blank in light grey on black.
void ShowOpeningScreens(IntroState& state);

}  // namespace intro
