// The viewer's key bindings: one table for extended keys (by scan code, the
// character being 0) and one for character keys. The character is always
// looked up first, so "G" (71) is never taken for Home (scan code 71).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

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

using KeyTable = std::array<Command, 256>;

namespace detail {
template <std::size_t N>
constexpr KeyTable MakeKeyTable(const std::pair<std::uint8_t, Command> (&bindings)[N]) {
  KeyTable table{};
  for (const auto& [key, command] : bindings) table[key] = command;
  return table;
}

constexpr std::pair<std::uint8_t, Command> kExtendedBindings[] = {
    {0, Command::End},  // Ctrl-Break: the whole key code is 0
    {59, Command::ShowHelp},        {61, Command::OpenOtherFile},
    {71, Command::GoToStart},       {132, Command::GoToStart},
    {72, Command::LineUp},          {73, Command::PageUp},
    {75, Command::ColumnLeft},      {77, Command::ColumnRight},
    {79, Command::GoToEnd},         {118, Command::GoToEnd},
    {80, Command::LineDown},        {81, Command::PageDown},
    {115, Command::ColumnsLeft20},  {116, Command::ColumnsRight20},
};

constexpr std::pair<std::uint8_t, Command> kCharacterBindings[] = {
    {'Z', Command::StartSearch},    {'z', Command::StartSearch},
    {'V', Command::ContinueSearch}, {'v', Command::ContinueSearch},
    {'G', Command::GoToLine},       {'g', Command::GoToLine},
    {'P', Command::PrintLines},     {'p', Command::PrintLines},
    {'L', Command::ToggleRuler},    {'l', Command::ToggleRuler},
    {'N', Command::OpenOtherFile},  {'n', Command::OpenOtherFile},
    {'B', Command::OpenOtherFile},  {'b', Command::OpenOtherFile},
    {'H', Command::SetBookmark},    {'h', Command::SetBookmark},
    {'S', Command::JumpToBookmark}, {'s', Command::JumpToBookmark},
    {27, Command::End},  // Esc
};
}  // namespace detail

constexpr KeyTable kExtendedKeys = detail::MakeKeyTable(detail::kExtendedBindings);
constexpr KeyTable kCharacterKeys = detail::MakeKeyTable(detail::kCharacterBindings);

}  // namespace viewer
