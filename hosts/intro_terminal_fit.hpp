// qel's look at its terminal before the intro: the intro draws a fixed
// 80 x 25 screen, so a smaller terminal is asked to grow (as the intro
// itself would ask) and then measured again.
#pragma once

#include <optional>

namespace hosts {

// The terminal as the intro would find it: its size once asked to grow, and
// the size the intro needs.
struct TerminalFit {
  int rows = 0;
  int columns = 0;
  int neededRows = 0;
  int neededColumns = 0;
  bool Fits() const { return rows >= neededRows && columns >= neededColumns; }
};

// The terminal on standard output after asking it to grow to the intro's
// size, with that size; nothing when its size cannot be told.
std::optional<TerminalFit> IntroTerminalFit();

}  // namespace hosts
