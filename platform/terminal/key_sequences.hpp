// The keys as terminals send them, as data: the final letters of CSI and SS3
// sequences, the numbers of CSI "~" sequences, the modifiers some forms imply,
// the PC's codes for each key with Shift, Ctrl and Alt, and the Alt codes of
// the character keys. The decoder only looks things up here.
//
// Modifiers follow xterm's parameter (CSI 1 ; 1 + bits X): Shift 1, Alt 2,
// Ctrl 4, and Meta 8, which counts as Alt. When several are held, Alt wins
// over Ctrl and Ctrl over Shift, as the PC's keyboard handler ranked them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pc/key_codes.hpp"

namespace platform {

// A terminal's own string for a key (from its terminfo entry).
struct KeyString {
  std::string bytes;
  KeyCode key;
};

inline constexpr int kModShift = 1;
inline constexpr int kModAlt = 2;
inline constexpr int kModCtrl = 4;
inline constexpr int kModMeta = 8;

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

// A key and its codes with Shift, Ctrl and Alt held. Shift leaves the
// movement keys as they are, as on the PC. Keys not listed keep their code
// whatever is held.
struct KeyForms {
  KeyCode plain, shift, ctrl, alt;
};

inline constexpr std::array<KeyForms, 26> kKeyForms = {{
    {kKeyUp, kKeyUp, kKeyCtrlUp, kKeyAltUp},
    {kKeyDown, kKeyDown, kKeyCtrlDown, kKeyAltDown},
    {kKeyLeft, kKeyLeft, kKeyCtrlLeft, kKeyAltLeft},
    {kKeyRight, kKeyRight, kKeyCtrlRight, kKeyAltRight},
    {kKeyHome, kKeyHome, kKeyCtrlHome, kKeyAltHome},
    {kKeyEnd, kKeyEnd, kKeyCtrlEnd, kKeyAltEnd},
    {kKeyPgUp, kKeyPgUp, kKeyCtrlPgUp, kKeyAltPgUp},
    {kKeyPgDn, kKeyPgDn, kKeyCtrlPgDn, kKeyAltPgDn},
    {kKeyIns, kKeyIns, kKeyCtrlIns, kKeyAltIns},
    {kKeyDel, kKeyDel, kKeyCtrlDel, kKeyAltDel},
    {kKeyF1, ExtendedKey(84), ExtendedKey(94), ExtendedKey(104)},
    {kKeyF2, ExtendedKey(85), ExtendedKey(95), ExtendedKey(105)},
    {kKeyF3, ExtendedKey(86), ExtendedKey(96), ExtendedKey(106)},
    {kKeyF4, ExtendedKey(87), ExtendedKey(97), ExtendedKey(107)},
    {kKeyF5, ExtendedKey(88), ExtendedKey(98), ExtendedKey(108)},
    {kKeyF6, ExtendedKey(89), ExtendedKey(99), ExtendedKey(109)},
    {kKeyF7, ExtendedKey(90), ExtendedKey(100), ExtendedKey(110)},
    {kKeyF8, ExtendedKey(91), ExtendedKey(101), ExtendedKey(111)},
    {kKeyF9, ExtendedKey(92), ExtendedKey(102), ExtendedKey(112)},
    {kKeyF10, ExtendedKey(93), ExtendedKey(103), ExtendedKey(113)},
    {kKeyF11, ExtendedKey(135), ExtendedKey(137), ExtendedKey(139)},
    {kKeyF12, ExtendedKey(136), ExtendedKey(138), ExtendedKey(140)},
    {kKeyTab, kKeyShiftTab, kKeyCtrlTab, kKeyAltTab},
    {kKeyEnter, kKeyEnter, CharKey(10), kKeyAltEnter},
    {kKeyBackspace, kKeyBackspace, CharKey(127), kKeyAltBackspace},
    {kKeyEsc, kKeyEsc, kKeyEsc, kKeyAltEsc},
}};

// The PC's scan code of a character key, for its Alt form; 0 when Alt with
// it gives nothing. A shifted character counts as its key (Alt-! is Alt-1),
// as on the US layout.
constexpr std::uint8_t AltScanOfChar(unsigned char c) {
  constexpr const char* kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr std::uint8_t kRowStart[] = {16, 30, 44};
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; kRows[row][i] != '\0'; ++i) {
      if (kRows[row][i] == c) return static_cast<std::uint8_t>(kRowStart[row] + i);
    }
  }
  constexpr const char* kDigits = "1234567890";
  constexpr const char* kShiftedDigits = "!@#$%^&*()";
  for (int i = 0; i < 10; ++i) {
    if (kDigits[i] == c || kShiftedDigits[i] == c) return static_cast<std::uint8_t>(120 + i);
  }
  struct Punctuation {
    char plain, shifted;
    std::uint8_t scan;
  };
  constexpr Punctuation kPunctuation[] = {
      {'-', '_', 130}, {'=', '+', 131}, {'[', '{', 26}, {']', '}', 27}, {';', ':', 39}, {'\'', '"', 40},
      {'`', '~', 41},  {'\\', '|', 43}, {',', '<', 51}, {'.', '>', 52}, {'/', '?', 53},
  };
  for (const Punctuation& p : kPunctuation) {
    if (p.plain == c || p.shifted == c) return p.scan;
  }
  return 0;
}

}  // namespace platform
