// The video driver SDL takes: the one SDL_VIDEODRIVER names, else the first
// that works of those left in (Wayland only where its socket can be found).
#include "platform/window/video_start.hpp"

#include <SDL.h>

#include <cstdlib>

#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"

namespace platform {

namespace {

constexpr const char* kNoDisplay = "er is geen grafisch scherm om een venster op te openen";
constexpr const char* kNoDisplayAdvice = "; start zonder --window in een terminal, of zet DISPLAY op een scherm dat er is";

bool Unset(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr || *value == '\0';
}

// Without a display SDL falls back to drivers that show nothing (offscreen,
// dummy): a window there only counts when such a driver was asked for
// (SDL_VIDEODRIVER, as the tests do).
bool ShowsAWindow() {
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  return !invisible || !Unset("SDL_VIDEODRIVER");
}

// Where Wayland cannot be reached (no WAYLAND_DISPLAY path and no
// XDG_RUNTIME_DIR to find its socket in), SDL is not to try it: libwayland
// would write its own English line before ours. A driver asked for in
// SDL_VIDEODRIVER stands.
void LeaveOutUnreachableWayland() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!Unset("SDL_VIDEODRIVER") || (wayland != nullptr && wayland[0] == '/') || !Unset("XDG_RUNTIME_DIR")) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name != "wayland") drivers += (drivers.empty() ? "" : ",") + name;
  }
  // Above an SDL_VIDEODRIVER that is set but empty, which SDL would take for its own.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

}  // namespace

bool StartVideo(std::string& error) {
  // Terminating signals are noted and end the program from the window's own
  // loop (DisplayEnded), never from inside SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  LeaveOutUnreachableWayland();
  InstallSignalRelay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string(kNoDisplay) + " (SDL: " + Printable(SDL_GetError()) + ")" + kNoDisplayAdvice;
    return false;
  }
  if (!ShowsAWindow()) {
    StopVideo();
    error = std::string(kNoDisplay) + kNoDisplayAdvice;
    return false;
  }
  return true;
}

void StopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace platform
