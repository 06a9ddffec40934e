// The sequence, step by step; every ending arrives here as a ProgramEnd
// (an error report, a hand-over inside the process), the run's outcome.
#include "intro/sequence.hpp"

#include <new>

#include "intro/color_tables.hpp"
#include "intro/intro_state.hpp"
#include "intro/line_table.hpp"
#include "intro/logo.hpp"
#include "intro/opening_screens.hpp"
#include "intro/places.hpp"
#include "intro/text_screen.hpp"
#include "intro/title_panel.hpp"
#include "intro/title_screen.hpp"

namespace intro {

namespace {
// Runs the intro's phases in a fixed order over one shared IntroState, marking a place before a
// phase starts so that a failure inside it is reported under that number. IntroMain builds the
// screen and the state, and turns the thrown ProgramEnd into its return value.
[[noreturn]] void RunSequence(IntroState& state, platform::Console& console) {
  TextScreen& screen = state.screen;
  screen.MarkPlace(kPlaceStart);
  screen.ClearScreen();

  screen.MarkPlace(kPlaceReadPicture);
  state.OpeningLines = LoadLineTable(screen, state.directory, "R.ASC", kOpeningLineCount);

  screen.MarkPlace(kPlaceColorTables);
  state.colors = BuildColorTables(DisplayKind(console));

  ShowOpeningScreens(state);

  screen.MarkPlace(kPlaceSeed);
  state.random.Seed(console.Time().SecondsSinceMidnight());

  screen.MarkPlace(kPlaceHiddenLogo);
  // The logo's cells can go in first because PaintTitlePanel leaves columns 59-80 alone.
  DrawLogo(state, LogoLook::Hidden);
  screen.MarkPlace(kPlaceTitlePanel);
  PaintTitlePanel(state);

  WaitOnTitleScreen(state);
  CloseAndHandOver(state);
}
}  // namespace

platform::ProgramOutcome IntroMain(platform::Console& console, RandomSource& random, ModuleStarter& starter,
                       const std::string& directory) {
  TextScreen screen(console);
  IntroState state{screen, random, starter, directory};
  try {
    try {
      RunSequence(state, console);
    } catch (const std::bad_alloc&) {
      // StopWithError throws as well, and a handler's exception passes by the handlers of its own
      // try; the outer try is there to catch this ProgramEnd.
      screen.StopWithError(ErrorNumber::OutOfMemory);
    }
  } catch (const platform::ProgramEnd& end) {
    return end.outcome;
  }
}

}  // namespace intro
