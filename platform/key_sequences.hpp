// The escape sequences terminals send for keys, as data: the final letters of
// CSI and SS3 sequences, the numbers of CSI "~" sequences, and the Ctrl forms
// of the keys that have one on the PC.
#pragma once

#include <array>

#include "platform/key_codes.hpp"

namespace platform {

struct SequenceKey {
  int code;  // a final byte or a "~" number
  KeyCode key;
};

// ESC [ ... letter (xterm, tmux, screen) and ESC O letter (application mode, rxvt).
inline constexpr std::array<SequenceKey, 10> kLetterKeys = {{
    {'A', kKeyUp}, {'B', kKeyDown}, {'C', kKeyRight}, {'D', kKeyLeft}, {'H', kKeyHome},
    {'F', kKeyEnd}, {'P', kKeyF1}, {'Q', kKeyF2}, {'R', kKeyF3}, {'S', kKeyF4},
}};

// Letters only SS3 uses: rxvt's Ctrl-arrows, the keypad's Enter.
inline constexpr std::array<SequenceKey, 5> kSs3OnlyKeys = {{
    {'a', kKeyUp}, {'b', kKeyDown}, {'c', kKeyCtrlRight}, {'d', kKeyCtrlLeft}, {'M', kKeyEnter},
}};

// ESC [ n ~ (and rxvt's ESC [ n ^ for the Ctrl form, ESC [ n $ for Shift).
inline constexpr std::array<SequenceKey, 18> kTildeKeys = {{
    {1, kKeyHome}, {2, kKeyIns}, {3, kKeyDel}, {4, kKeyEnd}, {5, kKeyPgUp}, {6, kKeyPgDn},
    {7, kKeyHome}, {8, kKeyEnd}, {11, kKeyF1}, {12, kKeyF2}, {13, kKeyF3}, {14, kKeyF4},
    {15, kKeyF5}, {17, kKeyF6}, {18, kKeyF7}, {19, kKeyF8}, {20, kKeyF9}, {21, kKeyF10},
}};

// ESC [ [ letter: the linux console's F1-F5.
inline constexpr std::array<SequenceKey, 5> kLinuxFunctionKeys = {{
    {'A', kKeyF1}, {'B', kKeyF2}, {'C', kKeyF3}, {'D', kKeyF4}, {'E', kKeyF5},
}};

// A key and its Ctrl form; keys not listed keep their plain code with Ctrl.
inline constexpr std::array<SequenceKey, 6> kCtrlForms = {{
    {kKeyLeft, kKeyCtrlLeft}, {kKeyRight, kKeyCtrlRight}, {kKeyHome, kKeyCtrlHome},
    {kKeyEnd, kKeyCtrlEnd}, {kKeyPgUp, kKeyCtrlPgUp}, {kKeyPgDn, kKeyCtrlPgDn},
}};

}  // namespace platform
