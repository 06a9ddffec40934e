// PC keyboard codes as the BIOS delivered them: a character in the low byte, or
// 0 in the low byte and the scan code in the high byte for keys without one.
#pragma once

#include <cstdint>

namespace platform {

using KeyCode = std::uint16_t;

constexpr KeyCode ExtendedKey(std::uint8_t scan) { return static_cast<KeyCode>(scan << 8); }
constexpr KeyCode CharKey(std::uint8_t ch) { return ch; }
constexpr std::uint8_t KeyChar(KeyCode code) { return static_cast<std::uint8_t>(code & 0xFF); }
constexpr std::uint8_t KeyScan(KeyCode code) { return static_cast<std::uint8_t>(code >> 8); }

// Ctrl-C (Ctrl-Break with break checking off): the whole code is 0.
constexpr KeyCode kKeyBreak = 0;

// Not a key of the PC: the display changed size. Only a console opened to
// follow the display's size delivers it (see TerminalOptions).
constexpr KeyCode kKeyResize = 0xFF00;

constexpr KeyCode kKeyEnter = 13;
constexpr KeyCode kKeyBackspace = 8;
constexpr KeyCode kKeyTab = 9;
constexpr KeyCode kKeyEsc = 27;

constexpr KeyCode kKeyF1 = ExtendedKey(59);
constexpr KeyCode kKeyF2 = ExtendedKey(60);
constexpr KeyCode kKeyF3 = ExtendedKey(61);
constexpr KeyCode kKeyF4 = ExtendedKey(62);
constexpr KeyCode kKeyF5 = ExtendedKey(63);
constexpr KeyCode kKeyF6 = ExtendedKey(64);
constexpr KeyCode kKeyF7 = ExtendedKey(65);
constexpr KeyCode kKeyF8 = ExtendedKey(66);
constexpr KeyCode kKeyF9 = ExtendedKey(67);
constexpr KeyCode kKeyF10 = ExtendedKey(68);
constexpr KeyCode kKeyHome = ExtendedKey(71);
constexpr KeyCode kKeyUp = ExtendedKey(72);
constexpr KeyCode kKeyPgUp = ExtendedKey(73);
constexpr KeyCode kKeyLeft = ExtendedKey(75);
constexpr KeyCode kKeyRight = ExtendedKey(77);
constexpr KeyCode kKeyEnd = ExtendedKey(79);
constexpr KeyCode kKeyDown = ExtendedKey(80);
constexpr KeyCode kKeyPgDn = ExtendedKey(81);
constexpr KeyCode kKeyIns = ExtendedKey(82);
constexpr KeyCode kKeyDel = ExtendedKey(83);
constexpr KeyCode kKeyCtrlLeft = ExtendedKey(115);
constexpr KeyCode kKeyCtrlRight = ExtendedKey(116);
constexpr KeyCode kKeyCtrlEnd = ExtendedKey(117);
constexpr KeyCode kKeyCtrlPgDn = ExtendedKey(118);
constexpr KeyCode kKeyCtrlHome = ExtendedKey(119);
constexpr KeyCode kKeyCtrlPgUp = ExtendedKey(132);

// The keys of the enhanced keyboard with their Shift, Ctrl and Alt forms, as
// its BIOS gave them (the full table of forms is in key_forms.hpp).
constexpr KeyCode kKeyAltEsc = ExtendedKey(1);
constexpr KeyCode kKeyAltBackspace = ExtendedKey(14);
constexpr KeyCode kKeyShiftTab = ExtendedKey(15);
constexpr KeyCode kKeyAltEnter = ExtendedKey(28);
constexpr KeyCode kKeyShiftF1 = ExtendedKey(84);   // Shift-F1..F10: 84-93
constexpr KeyCode kKeyCtrlF1 = ExtendedKey(94);    // Ctrl-F1..F10: 94-103
constexpr KeyCode kKeyAltF1 = ExtendedKey(104);    // Alt-F1..F10: 104-113
constexpr KeyCode kKeyAlt1 = ExtendedKey(120);     // Alt-1..9, Alt-0: 120-129
constexpr KeyCode kKeyF11 = ExtendedKey(133);
constexpr KeyCode kKeyF12 = ExtendedKey(134);
constexpr KeyCode kKeyCtrlUp = ExtendedKey(141);
constexpr KeyCode kKeyCtrlDown = ExtendedKey(145);
constexpr KeyCode kKeyCtrlIns = ExtendedKey(146);
constexpr KeyCode kKeyCtrlDel = ExtendedKey(147);
constexpr KeyCode kKeyCtrlTab = ExtendedKey(148);
constexpr KeyCode kKeyAltHome = ExtendedKey(151);
constexpr KeyCode kKeyAltUp = ExtendedKey(152);
constexpr KeyCode kKeyAltPgUp = ExtendedKey(153);
constexpr KeyCode kKeyAltLeft = ExtendedKey(155);
constexpr KeyCode kKeyAltRight = ExtendedKey(157);
constexpr KeyCode kKeyAltEnd = ExtendedKey(159);
constexpr KeyCode kKeyAltDown = ExtendedKey(160);
constexpr KeyCode kKeyAltPgDn = ExtendedKey(161);
constexpr KeyCode kKeyAltIns = ExtendedKey(162);
constexpr KeyCode kKeyAltDel = ExtendedKey(163);
constexpr KeyCode kKeyAltTab = ExtendedKey(165);

}  // namespace platform
