// The keyboard as data: each physical key (SDL's scan code, the position on
// the keyboard whatever its layout) with the PC key it is. A key without a
// character has its PC code, whose Shift, Ctrl and Alt forms come from the
// PC's own table (platform/pc/key_forms.hpp); a character key has the
// character it carries on the US layout, which gives its scan code for Alt
// (Alt-letters follow the key's place, as the PC's scan codes did) and its
// Ctrl form where the layout's letter does not. The keypad's keys are
// movement keys while Num Lock is off.
#pragma once

#include <SDL_scancode.h>

#include <array>

#include "platform/pc/key_codes.hpp"

namespace platform {

struct WindowKey {
  SDL_Scancode scancode;
  KeyCode key;     // the PC key without modifiers; 0 for a character key
  char usChar;     // the character on the US layout; 0 for none
  bool keypad;     // a keypad key: `key` only while Num Lock is off
};

inline constexpr auto kWindowKeys = std::to_array<WindowKey>({
    {SDL_SCANCODE_ESCAPE, kKeyEsc, 0, false},
    {SDL_SCANCODE_RETURN, kKeyEnter, 0, false},
    {SDL_SCANCODE_KP_ENTER, kKeyEnter, 0, false},
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace, 0, false},
    {SDL_SCANCODE_TAB, kKeyTab, 0, false},
    {SDL_SCANCODE_F1, kKeyF1, 0, false},
    {SDL_SCANCODE_F2, kKeyF2, 0, false},
    {SDL_SCANCODE_F3, kKeyF3, 0, false},
    {SDL_SCANCODE_F4, kKeyF4, 0, false},
    {SDL_SCANCODE_F5, kKeyF5, 0, false},
    {SDL_SCANCODE_F6, kKeyF6, 0, false},
    {SDL_SCANCODE_F7, kKeyF7, 0, false},
    {SDL_SCANCODE_F8, kKeyF8, 0, false},
    {SDL_SCANCODE_F9, kKeyF9, 0, false},
    {SDL_SCANCODE_F10, kKeyF10, 0, false},
    {SDL_SCANCODE_F11, kKeyF11, 0, false},
    {SDL_SCANCODE_F12, kKeyF12, 0, false},
    {SDL_SCANCODE_UP, kKeyUp, 0, false},
    {SDL_SCANCODE_DOWN, kKeyDown, 0, false},
    {SDL_SCANCODE_LEFT, kKeyLeft, 0, false},
    {SDL_SCANCODE_RIGHT, kKeyRight, 0, false},
    {SDL_SCANCODE_HOME, kKeyHome, 0, false},
    {SDL_SCANCODE_END, kKeyEnd, 0, false},
    {SDL_SCANCODE_PAGEUP, kKeyPgUp, 0, false},
    {SDL_SCANCODE_PAGEDOWN, kKeyPgDn, 0, false},
    {SDL_SCANCODE_INSERT, kKeyIns, 0, false},
    {SDL_SCANCODE_DELETE, kKeyDel, 0, false},
    {SDL_SCANCODE_KP_7, kKeyHome, '7', true},
    {SDL_SCANCODE_KP_8, kKeyUp, '8', true},
    {SDL_SCANCODE_KP_9, kKeyPgUp, '9', true},
    {SDL_SCANCODE_KP_4, kKeyLeft, '4', true},
    {SDL_SCANCODE_KP_5, 0, '5', true},
    {SDL_SCANCODE_KP_6, kKeyRight, '6', true},
    {SDL_SCANCODE_KP_1, kKeyEnd, '1', true},
    {SDL_SCANCODE_KP_2, kKeyDown, '2', true},
    {SDL_SCANCODE_KP_3, kKeyPgDn, '3', true},
    {SDL_SCANCODE_KP_0, kKeyIns, '0', true},
    {SDL_SCANCODE_KP_PERIOD, kKeyDel, '.', true},
    {SDL_SCANCODE_KP_DIVIDE, 0, '/', true},
    {SDL_SCANCODE_KP_MULTIPLY, 0, '*', true},
    {SDL_SCANCODE_KP_MINUS, 0, '-', true},
    {SDL_SCANCODE_KP_PLUS, 0, '+', true},
    {SDL_SCANCODE_A, 0, 'a', false},
    {SDL_SCANCODE_B, 0, 'b', false},
    {SDL_SCANCODE_C, 0, 'c', false},
    {SDL_SCANCODE_D, 0, 'd', false},
    {SDL_SCANCODE_E, 0, 'e', false},
    {SDL_SCANCODE_F, 0, 'f', false},
    {SDL_SCANCODE_G, 0, 'g', false},
    {SDL_SCANCODE_H, 0, 'h', false},
    {SDL_SCANCODE_I, 0, 'i', false},
    {SDL_SCANCODE_J, 0, 'j', false},
    {SDL_SCANCODE_K, 0, 'k', false},
    {SDL_SCANCODE_L, 0, 'l', false},
    {SDL_SCANCODE_M, 0, 'm', false},
    {SDL_SCANCODE_N, 0, 'n', false},
    {SDL_SCANCODE_O, 0, 'o', false},
    {SDL_SCANCODE_P, 0, 'p', false},
    {SDL_SCANCODE_Q, 0, 'q', false},
    {SDL_SCANCODE_R, 0, 'r', false},
    {SDL_SCANCODE_S, 0, 's', false},
    {SDL_SCANCODE_T, 0, 't', false},
    {SDL_SCANCODE_U, 0, 'u', false},
    {SDL_SCANCODE_V, 0, 'v', false},
    {SDL_SCANCODE_W, 0, 'w', false},
    {SDL_SCANCODE_X, 0, 'x', false},
    {SDL_SCANCODE_Y, 0, 'y', false},
    {SDL_SCANCODE_Z, 0, 'z', false},
    {SDL_SCANCODE_1, 0, '1', false},
    {SDL_SCANCODE_2, 0, '2', false},
    {SDL_SCANCODE_3, 0, '3', false},
    {SDL_SCANCODE_4, 0, '4', false},
    {SDL_SCANCODE_5, 0, '5', false},
    {SDL_SCANCODE_6, 0, '6', false},
    {SDL_SCANCODE_7, 0, '7', false},
    {SDL_SCANCODE_8, 0, '8', false},
    {SDL_SCANCODE_9, 0, '9', false},
    {SDL_SCANCODE_0, 0, '0', false},
    {SDL_SCANCODE_MINUS, 0, '-', false},
    {SDL_SCANCODE_EQUALS, 0, '=', false},
    {SDL_SCANCODE_LEFTBRACKET, 0, '[', false},
    {SDL_SCANCODE_RIGHTBRACKET, 0, ']', false},
    {SDL_SCANCODE_BACKSLASH, 0, '\\', false},
    {SDL_SCANCODE_SEMICOLON, 0, ';', false},
    {SDL_SCANCODE_APOSTROPHE, 0, '\'', false},
    {SDL_SCANCODE_GRAVE, 0, '`', false},
    {SDL_SCANCODE_COMMA, 0, ',', false},
    {SDL_SCANCODE_PERIOD, 0, '.', false},
    {SDL_SCANCODE_SLASH, 0, '/', false},
    {SDL_SCANCODE_SPACE, 0, ' ', false},
    {SDL_SCANCODE_NONUSBACKSLASH, 0, '<', false},  // the ISO keyboard's extra key
});

}  // namespace platform
