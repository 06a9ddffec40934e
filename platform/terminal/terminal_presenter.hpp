// The presenter: turns video memory into the bytes that make a terminal show
// it. It keeps a front buffer of what the terminal shows and, per frame, sends
// only the cells that differ, after letting the terminal carry out the
// scrolls video memory recorded (a scrolling region moves whole rows; the
// diff then repairs any columns outside the scrolled rectangle). Pure: it
// produces strings, so it is tested without a terminal.
//
// Every cell byte goes out in its form for the terminal's character set
// (charset.hpp), never raw. It keeps what it knows of the terminal between
// frames, so nothing is sent twice: the pen (one SGR sequence per change),
// the alternate character set, the cursor, and the scrolling region, which
// stays set between scrolls; ResetBytes gives the whole screen back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/pc/video_memory.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_pen.hpp"
#include "platform/text/charset.hpp"

namespace platform {

// The forms of the cell bytes on that terminal in that set; the alternate
// set counts only where the terminal can switch it on and off again.
GlyphForms FormsOnTerminal(const TerminalCapabilities& caps, const Charset& charset);

class TerminalPresenter {
 public:
  TerminalPresenter(TerminalCapabilities caps, bool monochrome, int displayRows, int displayColumns,
                    const Charset& charset = Charset());

  // The terminal's size changed: the next frame repaints everything.
  void SetDisplaySize(int rows, int columns);
  // What the terminal shows, its pen, modes and scrolling region are unknown
  // (another program had it): the next frame sets them and repaints everything.
  void Invalidate();

  // The bytes that bring the terminal from what it shows to video; takes the
  // video memory's pending scrolls.
  std::string Frame(VideoMemory& video);
  // The bytes that give the terminal its plain state back whatever was sent
  // before (pen, character set, the whole screen as scrolling region): the
  // start of every way out, a terminating signal's included.
  std::string ResetBytes() const;

  const TerminalCapabilities& Capabilities() const { return caps_; }
  bool Monochrome() const { return monochrome_; }
  int DisplayRows() const { return displayRows_; }
  int DisplayColumns() const { return displayColumns_; }

 private:
  struct FrontCell {
    Cell cell;
    bool known = false;
  };
  FrontCell& Front(int row, int column) { return front_[static_cast<size_t>((row - 1) * frontColumns_ + column - 1)]; }
  void Repaint(std::string& out, const VideoMemory& video);
  void ApplyScroll(std::string& out, const VideoMemory& video, const ScrollRecord& scroll);
  void SetRegion(std::string& out, int top, int bottom);
  void DiffRow(std::string& out, const VideoMemory& video, int row);
  void PutCell(std::string& out, int row, int column, Cell cell);
  void PutLastCell(std::string& out, const VideoMemory& video);
  void MoveTo(std::string& out, int row, int column);
  void SetPen(std::string& out, std::uint8_t attr);
  void ResetPen(std::string& out);
  void NoteSgr0();
  void PutGlyph(std::string& out, Cell cell);
  void PlaceCursor(std::string& out, const VideoMemory& video);
  bool WritingWraps(int row, int column) const;

  TerminalCapabilities caps_;
  bool monochrome_;
  int displayRows_;
  int displayColumns_;
  GlyphForms glyphs_;
  bool usesAcs_ = false;  // some glyph is drawn from the alternate character set
  // The scrolling region stays set between scrolls, except where writing the
  // last column of its bottom row would scroll it (automatic margins
  // without xenl).
  bool keepRegion_ = false;
  bool valid_ = false;
  int frontRows_ = 0;
  int frontColumns_ = 0;
  std::vector<FrontCell> front_;
  // The terminal's state as last sent; unknown after Invalidate.
  int cursorRow_ = 0;  // 0: unknown (also after a wrap)
  int cursorColumn_ = 0;
  std::optional<Pen> pen_;
  int penAttr_ = -1;       // the attribute pen_ was set for; -1: none
  int acs_ = -1;           // -1 unknown, 0 off, 1 on
  int regionTop_ = 0;      // 0: unknown
  int regionBottom_ = 0;
  int cursorShown_ = -1;  // -1 unknown, 0 hidden, 1 shown
};

}  // namespace platform
