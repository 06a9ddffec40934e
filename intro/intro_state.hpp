// The intro's one state record: the screen, the random source, what starts
// the menu module, the colour tables, the two line tables and the directory
// the disk's files are read from. Every intro procedure takes it by reference.
#pragma once

#include <string>
#include <vector>

#include "intro/color_tables.hpp"
#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/text_screen.hpp"

namespace intro {

constexpr int kOpeningLineCount = 24;
constexpr int kRemarkLineCount = 25;

struct IntroState {
  TextScreen& screen;
  RandomSource& random;
  ModuleStarter& starter;               // runs MAIN.TBC at the hand-over
  std::string directory = ".";          // where R.ASC, REMS.ASC and MAIN.TBC are looked up
  ColorTables colors{};
  std::vector<std::string> OpeningLines{};  // R.ASC, line 1 at index 0
  std::vector<std::string> RemarkLines{};  // REMS.ASC, line 1 at index 0

  // SetColors(ForeColors(fore), BackColors(back)).
  void SetPair(int fore, int back) {
    screen.SetColors(colors.ForeColors.at(fore), colors.BackColors.at(back));
  }
};

}  // namespace intro
