// The choice between the terminal's cells and the PC's pixels in it.
#include "hosts/terminal_pictures_choice.hpp"

#include <unistd.h>

#include <cstdlib>

#include "platform/terminal/terminal_pictures.hpp"

namespace hosts {

namespace {

// The last argument lets setenv overwrite an earlier value, so a later PixelsInTerminal in this
// process or a child settles on cells without asking the terminal.
void ChooseCells() { setenv(kTerminalPicturesVariable, "cells", 1); }

}  // namespace

bool PixelsInTerminal(WindowRequest& request, bool noWindowProgram, std::string& error) {
  error.clear();
  const bool forced = request.pictures == WindowRequest::Pictures::Pixels;
  const char* earlier = std::getenv(kTerminalPicturesVariable);
  const bool cellsChosen = earlier != nullptr && std::string(earlier) == "cells";
  // --pixels passes over both the earlier choice and the multiplexer; --cells ends here whatever
  // the environment holds.
  if (request.pictures == WindowRequest::Pictures::Cells || (!forced && (cellsChosen || platform::InsideMultiplexer()))) {
    ChooseCells();
    return false;
  }
  // Without a terminal at both ends even --pixels falls back to cells, with error left empty.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || (noWindowProgram && !forced)) {
    ChooseCells();
    return false;
  }
  if (noWindowProgram) {
    error = "--pixels: qel-window ontbreekt, dat de punten tekent (installeer het pakket qel-window)";
    return false;
  }
  const platform::TerminalPictures pictures = platform::AskForPictures(STDIN_FILENO, STDOUT_FILENO);
  // A form without a usable cell size counts as no pictures, since the size goes into the request
  // below.
  if (pictures.form == platform::PictureForm::None || pictures.cellWidth <= 0 || pictures.cellHeight <= 0) {
    if (forced) error = "--pixels: de terminal tekent geen Sixel en geen beelden van kitty";
    ChooseCells();
    return false;
  }
  // Kitty's form with cells of 9 by 18 gives "kitty,9,18"; HandOverToWindow passes it on through
  // given.
  request.inTerminal = std::string(pictures.form == platform::PictureForm::Kitty ? "kitty" : "sixel") + "," +
                       std::to_string(pictures.cellWidth) + "," + std::to_string(pictures.cellHeight);
  request.given.push_back("--in-terminal=" + request.inTerminal);
  return true;
}

}  // namespace hosts
