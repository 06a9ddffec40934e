// The twinkle loop and the closing sequence.
#include "intro/title_screen.hpp"

#include <cmath>

#include "intro/logo.hpp"
#include "intro/logo_data.hpp"
#include "intro/module_start.hpp"
#include "intro/places.hpp"
#include "intro/wipe_and_remarks.hpp"

namespace intro {

// Lights the logo's cells at random until a key comes, then plays the closing steps and starts the
// module. WaitOnTitleScreen repeats TwinkleStep, which takes its colour from RandomLogoColor. For
// Next() in [0, 1) that gives 1-14 without 8: 0.5 makes 1 + 7 = 8 and so 9, which comes up twice
// as often as the others.
int RandomLogoColor(RandomSource& random) {
  const int color = 1 + static_cast<int>(std::floor(random.Next() * 14));
  return color == 8 ? 9 : color;
}

void TwinkleStep(IntroState& state) {
  TextScreen& screen = state.screen;
  const int column = 60 + static_cast<int>(std::floor(state.random.Next() * 20));
  const int row = 1 + static_cast<int>(std::floor(state.random.Next() * 24));
  screen.MoveCursor(row, column);
  // A miss ends the step before a colour is drawn, so a step uses either two random numbers or
  // three.
  if (screen.ReadCellCharacter(screen.CursorRow(), screen.CursorColumn()) != kFullBlock) return;
  screen.MoveCursor(screen.CursorRow(), screen.CursorColumn());
  screen.SetColors(RandomLogoColor(state.random), 0);
  screen.WriteText(std::string(1, static_cast<char>(kFullBlock)));
}

void WaitOnTitleScreen(IntroState& state) {
  TextScreen& screen = state.screen;
  screen.MarkPlace(kPlaceTitleWait);
  screen.MoveCursor(25, 63);
  screen.SetColors(31, 0);
  screen.WriteText("Toets <Enter --->");
  // The flush comes once the prompt is on the terminal, so that every key
  // typed before the user could see it is gone.
  screen.Present();
  screen.FlushKeys();
  platform::Clock& clock = screen.Console().Time();
  for (;;) {
    const std::uint64_t frameStart = clock.Milliseconds();
    for (int pass = 0; pass < kTwinklePassesPerFrame; ++pass) {
      if (!screen.PollKey().empty()) return;
      TwinkleStep(state);
    }
    screen.Present();
    const std::uint64_t spent = clock.Milliseconds() - frameStart;
    // The test also guards the unsigned subtraction: after 25 ms, 20 - 25 would wrap to a huge
    // sleep.
    if (spent < kTwinkleFrameMs) clock.SleepMilliseconds(kTwinkleFrameMs - spent);
  }
}

void CloseAndHandOver(IntroState& state) {
  state.screen.MarkPlace(kPlaceClosing);
  DrawLogo(state, LogoLook::Coloured);
  // WipeColumns blanks in the current colours, so each wipe needs its pair set first;
  // ShowRemarksPage leaves 7 on 0 behind.
  state.SetPair(0, 1);
  WipeColumns(state, 57);
  ShowRemarksPage(state);
  state.SetPair(1, 0);
  WipeColumns(state, 57);
  state.screen.MarkPlace(kPlaceStartModule);
  StartModule(state.screen, state.directory, "MAIN.TBC", state.starter);
}

}  // namespace intro
