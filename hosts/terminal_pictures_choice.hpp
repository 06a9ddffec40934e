// Whether qel or tavrex shows the PC's pixels in its terminal (through the
// window program, qel-window, which draws them there): --cells, a
// multiplexer around it (tmux, screen) or an earlier choice of cells
// (QEL_TERMINAL_PICTURES=cells, which this sets for the programs that
// follow) say no; otherwise the terminal is asked whether it draws Sixel
// or kitty's images, and --pixels insists on them.
#pragma once

#include <string>

#include "hosts/window_choice.hpp"

namespace hosts {

// True when the pixels go to the terminal: request then carries the form
// and the cell size for the window program (--in-terminal). False with
// error empty for cells, or with a Dutch message where --pixels cannot be
// followed (nothing to draw them with: noWindowProgram, or a terminal
// without pictures).
bool PixelsInTerminal(WindowRequest& request, bool noWindowProgram, std::string& error);

inline constexpr const char* kTerminalPicturesVariable = "QEL_TERMINAL_PICTURES";

}  // namespace hosts
