// The keys as terminals send them, as data: the final letters of CSI and SS3
// sequences, the numbers of CSI "~" sequences and the modifiers some forms
// imply. The decoder only looks things up here; the PC's codes for each key
// with Shift, Ctrl and Alt held are the PC's own (platform/pc/key_forms.hpp).
//
// Modifiers follow xterm's parameter (CSI 1 ; 1 + bits X): Shift 1, Alt 2,
// Ctrl 4, and Meta 8, which counts as Alt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pc/key_codes.hpp"
#include "platform/pc/key_forms.hpp"

namespace platform {

// A terminal's own string for a key (from its terminfo entry).
struct KeyString {
  std::string bytes;
  KeyCode key;
};

struct SequenceKey {
  int code;           // a final byte or a "~" number
  KeyCode key;        // the key without modifiers
  int modifiers = 0;  // what the form itself says is held (rxvt, the linux console)
};

// ESC [ ... letter (xterm, tmux, screen) and ESC O letter (application mode, rxvt).
inline constexpr std::array<SequenceKey, 11> kLetterKeys = {{
    {'A', kKeyUp}, {'B', kKeyDown}, {'C', kKeyRight}, {'D', kKeyLeft}, {'H', kKeyHome},
    {'F', kKeyEnd}, {'P', kKeyF1}, {'Q', kKeyF2}, {'R', kKeyF3}, {'S', kKeyF4},
    {'Z', kKeyTab, kModShift},  // back tab
}};

// Letters only SS3 uses: rxvt's Ctrl-arrows, the keypad's Enter.
inline constexpr std::array<SequenceKey, 5> kSs3OnlyKeys = {{
    {'a', kKeyUp, kModCtrl}, {'b', kKeyDown, kModCtrl}, {'c', kKeyRight, kModCtrl},
    {'d', kKeyLeft, kModCtrl}, {'M', kKeyEnter},
}};

// Letters only CSI uses: rxvt's Shift-arrows.
inline constexpr std::array<SequenceKey, 4> kCsiOnlyKeys = {{
    {'a', kKeyUp, kModShift}, {'b', kKeyDown, kModShift}, {'c', kKeyRight, kModShift},
    {'d', kKeyLeft, kModShift},
}};

// ESC [ n ~ (and rxvt's ESC [ n $ for Shift, ^ for Ctrl, @ for both). 25-34 are
// Shift-F3..F10 on rxvt and the linux console, which send Shift-F1 and
// Shift-F2 as F11 and F12 (23, 24) and so cannot be told from them.
inline constexpr std::array<SequenceKey, 28> kTildeKeys = {{
    {1, kKeyHome}, {2, kKeyIns}, {3, kKeyDel}, {4, kKeyEnd}, {5, kKeyPgUp}, {6, kKeyPgDn},
    {7, kKeyHome}, {8, kKeyEnd}, {11, kKeyF1}, {12, kKeyF2}, {13, kKeyF3}, {14, kKeyF4},
    {15, kKeyF5}, {17, kKeyF6}, {18, kKeyF7}, {19, kKeyF8}, {20, kKeyF9}, {21, kKeyF10},
    {23, kKeyF11}, {24, kKeyF12},
    {25, kKeyF3, kModShift}, {26, kKeyF4, kModShift}, {28, kKeyF5, kModShift}, {29, kKeyF6, kModShift},
    {31, kKeyF7, kModShift}, {32, kKeyF8, kModShift}, {33, kKeyF9, kModShift}, {34, kKeyF10, kModShift},
}};

// ESC [ [ letter: the linux console's F1-F5.
inline constexpr std::array<SequenceKey, 5> kLinuxFunctionKeys = {{
    {'A', kKeyF1}, {'B', kKeyF2}, {'C', kKeyF3}, {'D', kKeyF4}, {'E', kKeyF5},
}};

}  // namespace platform
