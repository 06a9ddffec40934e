// The pen a terminal draws with: what a cell attribute asks of it (bold,
// blink, reverse and two colours), and the least that turns one pen into
// another. The colours are the VGA's own where the console chose them
// (24-bit values, the same as the window's), else the terminal's as it
// numbers them. A monochrome display shows a background as reverse and a
// bright foreground as bold; a terminal of fewer than 16 colours in its
// palette shows a bright foreground as bold in its colour. A mode can only
// be switched off, and a colour only go back to the default, by sgr0, which
// resets them all; a change goes out as one SGR sequence where the
// terminal's forms allow it (JoinSgr).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/palette.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace platform {

struct Pen {
  bool bold = false, blink = false, reverse = false;
  // Colours as the terminal numbers them, or the VGA's colours 0-15 where
  // vga; -1: the terminal's default.
  int fg = -1, bg = -1;
  bool vga = false;
  bool operator==(const Pen&) const = default;
};

// The pen of a cell attribute on that terminal (a monochrome display uses
// no colours); brightBackgrounds: bit 7 is a bright background (where the
// terminal has 16 colours or the VGA's), not blink.
Pen PenOf(std::uint8_t attr, const TerminalCapabilities& caps, bool monochrome, bool brightBackgrounds = false);

// Whether the console draws in the VGA's colours: where the terminal
// declares 24-bit colour (COLORTERM truecolor or 24bit, or the entry's
// RGB, Tc or direct colours) and sets its colours by ECMA-48's SGR, unless
// the user keeps the terminal's own palette (QEL_TERMINAL_COLOURS set and
// not empty, as --terminal-colours sets it).
bool VgaColoursWanted(const TerminalCapabilities& caps);
// True when the change from (nullopt: unknown) to to begins with sgr0.
bool PenNeedsReset(const std::optional<Pen>& from, const Pen& to);
// The bytes that turn the pen from (nullopt: unknown) into to.
std::string PenChange(const TerminalCapabilities& caps, const std::optional<Pen>& from, const Pen& to);

}  // namespace platform
