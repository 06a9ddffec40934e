// The presenter: turns video memory into the bytes that make a terminal show
// it. It keeps a front buffer of what the terminal shows and, per frame, sends
// only the cells that differ, after letting the terminal carry out the
// scrolls recorded since the last frame by its own log, which follows the
// program's video memory (a scrolling region, or lines deleted and inserted,
// moves whole rows; the diff then repairs any columns outside the scrolled
// rectangle). Pure: it produces strings, so it is tested without a terminal.
//
// Every cell byte goes out in its form for the terminal's character set
// (charset.hpp), never raw. It keeps what it knows of the terminal between
// frames, so nothing is sent twice: the pen (one SGR sequence per change),
// the alternate character set, the cursor, and the scrolling region, which
// is set for the rows video memory says will scroll from the first frame on
// and stays set between scrolls; ResetBytes gives the whole screen back.
//
// Few bytes a step: a row's changed cells go out in the order (left to
// right, or pen by pen) that costs least; a run of blanks is erased where
// the terminal erases in the pen's colour (bce); the cursor goes down by
// line feeds where that is shortest (the console keeps the terminal from
// adding a carriage return to them).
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

  // Records the scrolls of video from now on: the video memory the frames
  // show, or the one they are copies of.
  void Follow(VideoMemory& video) { scrolls_.Follow(&video); }
  // The bytes that bring the terminal from what it shows to video; takes the
  // scrolls recorded since the last frame.
  std::string Frame(const VideoMemory& video);
  // How many scrolls wait for the next frame.
  std::size_t PendingScrolls() const { return scrolls_.Records().size(); }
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
  // Unchanged cells up to this many are rewritten rather than jumped over.
  static constexpr int kMaxRewriteGap = 4;

  FrontCell& Front(int row, int column) { return front_[static_cast<size_t>((row - 1) * frontColumns_ + column - 1)]; }
  void Repaint(std::string& out, const VideoMemory& video);
  void ApplyScroll(std::string& out, const VideoMemory& video, const ScrollRecord& scroll);
  // The terminal's rows moved as scroll moved video memory's: by a scrolling
  // region, or by deleting and inserting lines where it has no region.
  void ScrollRegion(std::string& out, const ScrollRecord& scroll);
  void MoveLines(std::string& out, const ScrollRecord& scroll);
  void SetRegion(std::string& out, int top, int bottom);
  // True when video memory names rows that will scroll and the region may stand for them.
  bool HintedRegion(const VideoMemory& video) const;
  // What the terminal is known to be in, as far as a row's writes change it.
  struct TerminalState {
    int cursorRow, cursorColumn;
    bool wrapPending;
    std::optional<Pen> pen;
    int penAttr, acs;
  };
  TerminalState State() const;
  void SetState(const TerminalState& state);
  void DiffRow(std::string& out, const VideoMemory& video, int row);
  // Which of orders (each the columns of row's changed cells) costs the
  // fewest bytes, tried one by one; the presenter's state is as before.
  std::size_t CheapestOrder(const VideoMemory& video, int row, const std::vector<std::vector<int>>& orders);
  // Writes the cells at columns of row, in that order.
  void WriteCells(std::string& out, const VideoMemory& video, int row, const std::vector<int>& columns);
  // Erases the run of blanks of one pen that starts at column, where the
  // terminal erases in the pen's colour and that is cheaper than writing
  // them; the columns erased (0: none).
  int EraseBlanks(std::string& out, const VideoMemory& video, int row, int column);
  void PutCell(std::string& out, int row, int column, Cell cell);
  void PutLastCell(std::string& out, const VideoMemory& video);
  void MoveTo(std::string& out, int row, int column);
  // The moves one row at a time from row from to row to, where the
  // scrolling region is known and none of them meets its margin; empty
  // where they cannot be used.
  std::string VerticalMoves(int from, int to) const;
  void SetPen(std::string& out, std::uint8_t attr);
  void ResetPen(std::string& out);
  void NoteSgr0();
  void PutGlyph(std::string& out, Cell cell);
  void PlaceCursor(std::string& out, const VideoMemory& video);
  bool WritingWraps(int row, int column) const;

  TerminalCapabilities caps_;
  bool monochrome_;
  bool brightBackgrounds_ = false;  // video memory's bit 7 as it was last shown
  int displayRows_;
  int displayColumns_;
  GlyphForms glyphs_;
  ScrollLog scrolls_;
  bool usesAcs_ = false;  // some glyph is drawn from the alternate character set
  // The scrolling region stays set between scrolls, except where writing the
  // last column of its bottom row would scroll it (automatic margins
  // without xenl).
  bool keepRegion_ = false;
  bool valid_ = false;
  // This frame is a step (a scroll or two, or a few cells): its rows are
  // worth trying in several orders. A repaint or a burst goes left to right.
  bool tryOrders_ = false;
  int frontRows_ = 0;
  int frontColumns_ = 0;
  std::vector<FrontCell> front_;
  // The terminal's state as last sent; unknown after Invalidate.
  int cursorRow_ = 0;  // 0: unknown (also after a wrap)
  int cursorColumn_ = 0;
  // The last column was written on a terminal that wraps only at the next
  // character (xenl): the cursor stands there, and only a carriage return
  // or an address takes it on safely.
  bool wrapPending_ = false;
  std::optional<Pen> pen_;
  int penAttr_ = -1;       // the attribute pen_ was set for; -1: none
  int acs_ = -1;           // -1 unknown, 0 off, 1 on
  int regionTop_ = 0;      // 0: unknown
  int regionBottom_ = 0;
  int cursorShown_ = -1;  // -1 unknown, 0 hidden, 1 shown
};

}  // namespace platform
