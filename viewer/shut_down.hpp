// The viewer's last step, after Esc and after every fatal error alike.
#pragma once

#include "viewer/viewer_state.hpp"

namespace viewer {

// Disposes of the store (deleting its file), closes the printer channel and
// the windows on screen and gives the console back; does only what is still
// to be done, so it may run twice.
void ShutDown(ViewerState& state);

}  // namespace viewer
