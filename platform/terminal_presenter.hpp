// The presenter: turns video memory into the bytes that make a terminal show
// it. It keeps a front buffer of what the terminal shows and, per frame, sends
// only the cells that differ, after letting the terminal carry out the
// scrolls video memory recorded (a scrolling region moves whole rows; the
// diff then repairs any columns outside the scrolled rectangle). Every cell
// byte goes out as its glyph in UTF-8, never raw. Pure: it produces strings,
// so it is tested without a terminal.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal_capabilities.hpp"
#include "platform/video_memory.hpp"

namespace platform {

// PC colour 0-7 to ANSI colour: black, blue, green, cyan, red, magenta, brown, grey.
inline constexpr int kAnsiOfPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

class TerminalPresenter {
 public:
  TerminalPresenter(TerminalCapabilities caps, bool monochrome, int displayRows, int displayColumns);

  // The terminal's size changed (or its content is unknown): the next frame repaints everything.
  void SetDisplaySize(int rows, int columns);
  void Invalidate() { valid_ = false; }

  // The bytes that bring the terminal from what it shows to video; takes the
  // video memory's pending scrolls.
  std::string Frame(VideoMemory& video);

  // The attribute sequence for a cell attribute from an unknown pen (always explicit colours).
  std::string AttributeBytes(std::uint8_t attr) const;
  // The least that turns the pen of fromAttr (-1: unknown) into that of toAttr.
  std::string PenChange(int fromAttr, std::uint8_t toAttr) const;
  // The glyph bytes shown for a cell.
  std::string GlyphBytes(Cell cell) const;

  const TerminalCapabilities& Capabilities() const { return caps_; }
  bool Monochrome() const { return monochrome_; }
  int DisplayRows() const { return displayRows_; }
  int DisplayColumns() const { return displayColumns_; }

 private:
  // What an attribute asks of the terminal: modes, and colours as it numbers them (-1: none).
  struct Pen {
    bool bold = false, blink = false, reverse = false;
    int fg = -1, bg = -1;
  };
  Pen PenOf(std::uint8_t attr) const;
  struct FrontCell {
    Cell cell;
    bool known = false;
  };
  FrontCell& Front(int row, int column) { return front_[static_cast<size_t>((row - 1) * frontColumns_ + column - 1)]; }
  void Repaint(std::string& out, const VideoMemory& video);
  void ApplyScroll(std::string& out, const ScrollRecord& scroll);
  void DiffRow(std::string& out, const VideoMemory& video, int row);
  void PutCell(std::string& out, int row, int column, Cell cell);
  void PlaceCursor(std::string& out, const VideoMemory& video);
  bool Skipped(int row, int column) const;

  TerminalCapabilities caps_;
  bool monochrome_;
  int displayRows_;
  int displayColumns_;
  bool valid_ = false;
  int frontRows_ = 0;
  int frontColumns_ = 0;
  std::vector<FrontCell> front_;
  // The terminal's cursor and pen as last sent; unknown after a repaint or a wrap.
  int cursorRow_ = 0;  // 0: unknown
  int cursorColumn_ = 0;
  int penAttr_ = -1;  // -1: unknown
  int cursorShown_ = -1;  // -1 unknown, 0 hidden, 1 shown
};

}  // namespace platform
