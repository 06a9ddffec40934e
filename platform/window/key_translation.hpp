// What a key pressed in the window is: a PC key code, a character key whose
// character comes as typed text (through the layout, dead keys and input
// methods included), or one of the window's own keys. Ctrl-C is the break
// code 0, as on the terminal; so is Ctrl-Break.
//
// The window's own keys (not passed to the program): Alt-Enter toggles full
// screen; PrtSc and Ctrl-Shift-S save a screenshot (for desktops that keep
// PrtSc for themselves); Ctrl-Shift-C puts the screen's text on the clipboard.
//
// Alt is the left Alt key for character keys (the right one is AltGr on
// many layouts and types characters); either Alt for the other keys.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pc/key_codes.hpp"

namespace platform {

enum class WindowAction {
  None,         // no key of the PC (a modifier alone, keypad 5 without Num Lock)
  Key,          // `key` is the PC key
  TextFollows,  // a character key: its character arrives as typed text
  FullScreen,
  Screenshot,
  Clipboard,
};

struct KeyPress {
  WindowAction action = WindowAction::None;
  KeyCode key = 0;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// The meaning of a key going down: its physical scan code, the layout's key
// symbol for it and the modifiers held (SDL_Keymod bits, Num Lock included).
KeyPress TranslateKeyDown(SDL_Scancode scancode, SDL_Keycode symbol, std::uint16_t modifiers);

// Typed text (UTF-8) as PC keys: ASCII as itself, every other character as
// its code-page-437 byte; characters without one, and controls, are dropped.
std::vector<KeyCode> TranslateText(std::string_view utf8);

// The mouse wheel as the terminal's alternate-scroll mode gives it: each
// notch (notches > 0 away from the user, as SDL counts them) three times Up,
// towards the user three times Down.
std::vector<KeyCode> TranslateWheel(int notches);

}  // namespace platform
