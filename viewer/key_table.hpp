// The viewer's key bindings, written by the PC's key codes and looked up in
// two tables made from them: one for extended keys (by scan code, the
// character being 0) and one for character keys. The character is always
// looked up first, so "G" (71) is never taken for Home (scan code 71).
// Beside the PC's keys, the characters the PC left free carry what a Linux
// reader's hands expect (q ends, Space pages down, / searches, ? shows the
// help, which terminals often keep F1 from; Ctrl-E and Ctrl-Y scroll a line,
// as less and vim have them and as st's wheel sends them).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/pc/key_codes.hpp"

namespace viewer {

enum class Command : std::uint8_t {
  None,
  End,
  ShowHelp,
  OpenOtherFile,
  GoToStart,
  GoToEnd,
  LineUp,
  LineDown,
  PageUp,
  PageDown,
  ColumnLeft,
  ColumnRight,
  ColumnsLeft20,
  ColumnsRight20,
  StartSearch,
  ContinueSearch,
  GoToLine,
  PrintLines,
  ToggleRuler,
  SetBookmark,     // takes a digit as a second key
  JumpToBookmark,  // takes a digit as a second key
};

// One table per kind of key code, each indexed by the byte that tells the key.
using KeyTable = std::array<Command, 256>;

// The characters of Ctrl-E and Ctrl-Y.
constexpr std::uint8_t kCtrlE = 5;
constexpr std::uint8_t kCtrlY = 25;

// The bindings, by the PC's key codes.
constexpr std::pair<platform::KeyCode, Command> kKeyBindings[] = {
    {platform::kKeyEsc, Command::End},
    {platform::kKeyBreak, Command::End},  // Ctrl-Break: the whole key code is 0
    {platform::kKeyF1, Command::ShowHelp},
    {platform::kKeyF3, Command::OpenOtherFile},
    {platform::kKeyHome, Command::GoToStart},
    {platform::kKeyCtrlPgUp, Command::GoToStart},
    {platform::kKeyEnd, Command::GoToEnd},
    {platform::kKeyCtrlPgDn, Command::GoToEnd},
    {platform::kKeyUp, Command::LineUp},
    {platform::kKeyDown, Command::LineDown},
    {platform::kKeyPgUp, Command::PageUp},
    {platform::kKeyPgDn, Command::PageDown},
    {platform::kKeyLeft, Command::ColumnLeft},
    {platform::kKeyRight, Command::ColumnRight},
    {platform::kKeyCtrlLeft, Command::ColumnsLeft20},
    {platform::kKeyCtrlRight, Command::ColumnsRight20},
    {platform::CharKey('Z'), Command::StartSearch},    {platform::CharKey('z'), Command::StartSearch},
    {platform::CharKey('V'), Command::ContinueSearch}, {platform::CharKey('v'), Command::ContinueSearch},
    {platform::CharKey('G'), Command::GoToLine},       {platform::CharKey('g'), Command::GoToLine},
    {platform::CharKey('P'), Command::PrintLines},     {platform::CharKey('p'), Command::PrintLines},
    {platform::CharKey('L'), Command::ToggleRuler},    {platform::CharKey('l'), Command::ToggleRuler},
    {platform::CharKey('N'), Command::OpenOtherFile},  {platform::CharKey('n'), Command::OpenOtherFile},
    {platform::CharKey('B'), Command::OpenOtherFile},  {platform::CharKey('b'), Command::OpenOtherFile},
    {platform::CharKey('H'), Command::SetBookmark},    {platform::CharKey('h'), Command::SetBookmark},
    {platform::CharKey('S'), Command::JumpToBookmark}, {platform::CharKey('s'), Command::JumpToBookmark},
    // The extras for Linux hands, as less and vim have them.
    {platform::CharKey('q'), Command::End},            {platform::CharKey('Q'), Command::End},
    {platform::CharKey(' '), Command::PageDown},       {platform::CharKey('/'), Command::StartSearch},
    {platform::CharKey('?'), Command::ShowHelp},
    {platform::CharKey(kCtrlE), Command::LineDown},    {platform::CharKey(kCtrlY), Command::LineUp},
};

namespace detail {
// The table of the codes with a character (extended false) or of those
// without one, by their scan code (extended true; the key code 0 among them).
constexpr KeyTable MakeKeyTable(bool extended) {
  KeyTable table{};
  for (const auto& [code, command] : kKeyBindings) {
    const std::uint8_t ch = platform::KeyChar(code);
    if (extended && ch == 0) table[platform::KeyScan(code)] = command;
    if (!extended && ch != 0) table[ch] = command;
  }
  return table;
}

constexpr KeyTable kExtendedKeys = MakeKeyTable(true);
constexpr KeyTable kCharacterKeys = MakeKeyTable(false);
}  // namespace detail

// The command bound to a key code (None for a key without one).
constexpr Command CommandOf(platform::KeyCode code) {
  const std::uint8_t ch = platform::KeyChar(code);
  return ch != 0 ? detail::kCharacterKeys[ch] : detail::kExtendedKeys[platform::KeyScan(code)];
}

}  // namespace viewer
