// What the presenter and the key decoder need to know of a terminal, read
// once from its terminfo entry: the strings of the capabilities used, the
// number of colours, the margin behaviour and the key strings. Parameterised
// strings are expanded here, so that only this file sees <term.h>.
#pragma once

#include <string>
#include <vector>

#include "platform/key_decoder.hpp"

namespace platform {

struct TerminalCapabilities {
  std::string clearScreen, cursorAddress, changeScrollRegion;
  std::string scrollForward, scrollReverse, parmIndex, parmRindex;
  std::string exitAttributeMode, setForeground, setBackground;
  std::string enterBold, enterBlink, enterReverse;
  std::string cursorInvisible, cursorNormal, enterCaMode, exitCaMode, ringBell;
  int colors = 0;
  bool autoRightMargin = false;
  bool eatNewlineGlitch = false;
  bool backColorErase = false;  // erased and scrolled-in cells take the pen's background
  std::vector<KeyString> keys;

  // The expanded strings; empty when the terminal lacks the capability.
  std::string MoveTo(int row0, int column0) const;    // cup, 0-based
  std::string ScrollRegion(int top0, int bottom0) const;  // csr, 0-based
  std::string ScrollUp(int count) const;    // content moves up (at the region's bottom row)
  std::string ScrollDown(int count) const;  // content moves down (at the region's top row)
  std::string Foreground(int colour) const;
  std::string Background(int colour) const;
  bool CanScroll() const;
};

// Reads the terminfo entry of termName (null: $TERM). False with a reason in
// error when the terminal is unknown or cannot address the cursor.
bool LoadTerminalCapabilities(const char* termName, TerminalCapabilities& caps, std::string& error);

}  // namespace platform
