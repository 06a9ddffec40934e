// The pen a terminal draws with: what a cell attribute asks of it (bold,
// blink, reverse and two colours as the terminal numbers them), and the least
// that turns one pen into another. A monochrome display shows a background as
// reverse and a bright foreground as bold; a terminal of fewer than 16
// colours shows a bright foreground as bold in its colour. A mode can only be
// switched off, and a colour only go back to the default, by sgr0, which
// resets them all; a change goes out as one SGR sequence where the terminal's
// forms allow it (JoinSgr).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/palette.hpp"
#include "platform/terminal/terminal_capabilities.hpp"

namespace platform {

struct Pen {
  bool bold = false, blink = false, reverse = false;
  int fg = -1, bg = -1;  // colours as the terminal numbers them; -1: its default
  bool operator==(const Pen&) const = default;
};

// The pen of a cell attribute on a terminal of that many colours (a
// monochrome display uses none); brightBackgrounds: bit 7 is a bright
// background (where the terminal has 16 colours), not blink.
Pen PenOf(std::uint8_t attr, int colors, bool monochrome, bool brightBackgrounds = false);
// True when the change from (nullopt: unknown) to to begins with sgr0.
bool PenNeedsReset(const std::optional<Pen>& from, const Pen& to);
// The bytes that turn the pen from (nullopt: unknown) into to.
std::string PenChange(const TerminalCapabilities& caps, const std::optional<Pen>& from, const Pen& to);

}  // namespace platform
