// qel's look at its terminal before the intro: the intro draws a fixed
// 80 x 25 screen, so a smaller terminal is asked to grow (as the intro
// itself would ask) and then measured again.
#pragma once

#include <optional>

#include "launcher/launch.hpp"

namespace hosts {

// The terminal on standard output after asking it to grow to the intro's
// size, with that size; nothing when its size cannot be told.
std::optional<launcher::TerminalFit> IntroTerminalFit();

}  // namespace hosts
