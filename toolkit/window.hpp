// A window of the toolkit's stack: its rectangle, looks, and what it saved
// when it was shown (the cells beneath it and its shadow, the cursor and the
// text attribute), so closing it puts everything back exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/cell.hpp"
#include "toolkit/toolkit.hpp"

namespace toolkit {

struct Toolkit::Window {
  int left, top, right, bottom;
  bool framed, clear;
  std::uint8_t bodyAttr, frameAttr, titleAttr;
  std::string title;

  bool shown = false;
  bool shadow = false;
  std::vector<platform::Cell> under;        // the window's rectangle
  std::vector<platform::Cell> underRight;   // shadow: two columns right, rows top + 1 .. bottom + 1
  std::vector<platform::Cell> underBottom;  // shadow: the row below, columns left + 2 .. right
  int cursorRow = 1, cursorColumn = 1;
  bool cursorVisible = true;
  std::uint8_t textAttr = 0x07;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  // The interior: inside the frame, or the whole rectangle when unframed.
  int InnerTop() const { return framed ? top + 1 : top; }
  int InnerLeft() const { return framed ? left + 1 : left; }
  int InnerBottom() const { return framed ? bottom - 1 : bottom; }
  int InnerRight() const { return framed ? right - 1 : right; }
};

}  // namespace toolkit
