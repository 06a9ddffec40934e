// Test support for the window console: SDL's dummy video driver chosen
// before SDL starts, and the events a person's keyboard and window manager
// would send, pushed into SDL's queue.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace test_support {

// Windows open on SDL's dummy driver (no display needed), audio is silent.
inline void UseDummyDisplay() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline void PushKeyDown(SDL_Scancode scancode, SDL_Keycode symbol, std::uint16_t modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = symbol;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

inline void PushText(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8.c_str(), sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

// A character key as typed: the key, then its character as text.
inline void PushTyped(SDL_Scancode scancode, const std::string& utf8) {
  PushKeyDown(scancode, SDL_GetKeyFromScancode(scancode));
  PushText(utf8);
}

// notches of the mouse wheel: > 0 away from the user, < 0 towards.
inline void PushWheel(int notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&event);
}

inline void PushClose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&event);
}

}  // namespace test_support
