// The PC's codes for a key with Shift, Ctrl and Alt held, as the enhanced
// keyboard's BIOS gave them, for every console that reads keys with their
// modifiers (a terminal's sequences, a window's scan codes). When several
// are held, Alt wins over Ctrl and Ctrl over Shift, as the PC's keyboard
// handler ranked them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/pc/key_codes.hpp"

namespace platform {

// The modifiers held, as bits (the values of xterm's modifier parameter).
inline constexpr int kModShift = 1;
inline constexpr int kModAlt = 2;
inline constexpr int kModCtrl = 4;
inline constexpr int kModMeta = 8;  // counts as Alt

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

// key as it is with the modifiers held (kModShift, kModAlt, kModCtrl,
// kModMeta). A key that already is a modified form counts as its plain key
// with that modifier.
KeyCode WithModifiers(KeyCode key, int modifiers);

// What Ctrl with a character key gave: 1-26 for the letters, 27-31 for the
// keys [, backslash, ], 6 and -, and scan code 3 without a character for 2;
// nothing for the rest. Ctrl-C is 3 here; the caller makes it the break code.
constexpr std::optional<KeyCode> CtrlOfChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(c - 'a' + 1);
  if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(c - 'A' + 1);
  switch (c) {
    case '[': return KeyCode{27};
    case '\\': return KeyCode{28};
    case ']': return KeyCode{29};
    case '6': return KeyCode{30};
    case '-': return KeyCode{31};
    case '2': return ExtendedKey(3);
    default: return std::nullopt;
  }
}

// The character a Ctrl combination is read from: the layout's own
// character where it has a Ctrl code (Ctrl-A is the key labelled A), else
// the character the key carries on the US layout (Ctrl-[ on a layout that
// has ü there).
constexpr unsigned char CtrlCharacter(char32_t layoutChar, unsigned char usChar) {
  if (layoutChar > 0 && layoutChar < 0x80 && CtrlOfChar(static_cast<unsigned char>(layoutChar))) {
    return static_cast<unsigned char>(layoutChar);
  }
  return usChar;
}

// The code of Ctrl with a character key (see CtrlCharacter), Ctrl-C being
// the break code 0; nothing when Ctrl with it gives nothing.
constexpr std::optional<KeyCode> CtrlKeyOf(char32_t layoutChar, unsigned char usChar) {
  const std::optional<KeyCode> code = CtrlOfChar(CtrlCharacter(layoutChar, usChar));
  if (code && *code == 3) return kKeyBreak;
  return code;
}

}  // namespace platform
