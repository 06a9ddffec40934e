// A window of the toolkit's stack: its rectangle, looks, and what it saved
// when it was shown (the cells beneath it and its shadow, the cursor, the
// text attribute and the reading hints), so closing it puts everything back
// exactly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/cell.hpp"
#include "platform/pc/reading_hints.hpp"
#include "toolkit/toolkit.hpp"

namespace toolkit {

// A rectangle of screen cells, both ends counted in.
struct CellRect {
  int top, left, bottom, right;
  bool Empty() const { return top > bottom || left > right; }
};

struct Toolkit::Window {
  int left, top, right, bottom;
  bool framed, clear;
  std::uint8_t bodyAttr, frameAttr, titleAttr;
  std::string title;

  bool shown = false;
  bool shadow = false;
  std::vector<platform::Cell> under;           // beneath Area()
  std::vector<platform::Cell> underShadow[2];  // beneath ShadowStrips(), while the shadow stands
  int cursorRow = 1, cursorColumn = 1;
  bool cursorVisible = true;
  std::uint8_t textAttr = 0x07;
  platform::ReadingHints reading;  // what the program beneath said of its screen

  CellRect Area() const { return {top, left, bottom, right}; }
  // Where the shadow falls: two columns right of the window, one row lower,
  // and the row below it from two columns in (empty for a window narrower
  // than three columns).
  std::array<CellRect, 2> ShadowStrips() const {
    return {{{top + 1, right + 1, bottom + 1, right + 2}, {bottom + 1, left + 2, bottom + 1, right}}};
  }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  // The interior: inside the frame, or the whole rectangle when unframed.
  int InnerTop() const { return framed ? top + 1 : top; }
  int InnerLeft() const { return framed ? left + 1 : left; }
  int InnerBottom() const { return framed ? bottom - 1 : bottom; }
  int InnerRight() const { return framed ? right - 1 : right; }
};

}  // namespace toolkit
