// SDL's video started for a window that someone can see: SDL's own signal
// handlers left out (terminating signals are the window's to notice),
// Wayland passed over where it cannot be reached, and the drivers that show
// nothing (offscreen, dummy) taken only when asked for by name.
#pragma once

#include <string>

namespace platform {

// Starts SDL's video; false with a Dutch reason (and what to do) in error
// when there is no graphical display to open a window on.
[[nodiscard]] bool StartVideo(std::string& error);
// Stops what StartVideo started.
void StopVideo();

}  // namespace platform
