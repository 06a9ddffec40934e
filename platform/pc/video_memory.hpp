// Video memory: the grid of cells every program writes to, with a cursor.
// Rows and columns count from 1. It is the one source of truth for what is on
// screen; a console shows it. A display that can let its screen scroll (the
// terminal's presenter) has the rectangle scrolls recorded into a log of its
// own that follows the video memory; without one nothing is recorded.
#pragma once

#include <span>
#include <vector>

#include "platform/pc/cell.hpp"
#include "platform/pc/reading_hints.hpp"

namespace platform {

// A scroll of whole cell rows inside a rectangle; count > 0 moved the
// contents up, count < 0 down; the freed rows were filled with fill.
struct ScrollRecord {
  int top, left, bottom, right, count;
  Cell fill{};
};

class VideoMemory;

// The scrolls made in one video memory since they were last taken, oldest
// first. The log and the video memory it follows let go of each other when
// either of them ends.
class ScrollLog {
 public:
  ScrollLog() = default;
  ~ScrollLog() { Follow(nullptr); }
  ScrollLog(const ScrollLog&) = delete;
  ScrollLog& operator=(const ScrollLog&) = delete;

  // Records the scrolls of video from now on (null: of none, the one before
  // let go); what was recorded before is dropped.
  void Follow(VideoMemory* video);
  const std::vector<ScrollRecord>& Records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  friend class VideoMemory;
  VideoMemory* video_ = nullptr;
  std::vector<ScrollRecord> records_;
};

class VideoMemory {
 public:
  // A copy takes the cells, the cursor, the scroll area, the bright
  // backgrounds and the reading hints, never the log: a copy records
  // nothing, and video memory assigned to keeps its log with nothing in it
  // (the rows the records name no longer hold what they moved).
  VideoMemory(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Contains(int row, int column) const;

  // The cell at (row, column); the position must be on the grid.
  Cell& At(int row, int column);
  const Cell& At(int row, int column) const;
  std::span<const Cell> Row(int row) const;
  std::span<const Cell> AllCells() const { return cells_; }

  // Sets every cell of the rectangle (clipped to the grid) to fill.
  void Fill(int top, int left, int bottom, int right, Cell fill);
  // Copies a rectangle out row by row, and back in; the rectangle must fit.
  std::vector<Cell> CopyOut(int top, int left, int bottom, int right) const;
  void CopyIn(int top, int left, int bottom, int right, std::span<const Cell> cells);
  // Moves the rectangle's rows by count (> 0 up, < 0 down); freed rows get fill.
  void Scroll(int top, int left, int bottom, int right, int count, Cell fill);
  // A grid of another size; the cells that stay on it keep their content, new
  // ones are blank, the log's records are dropped, the cursor is kept on it
  // and reading hints that name places off it are dropped.
  void Resize(int rows, int columns);

  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursor(int row, int column);
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

  // Attribute bit 7 as a bright background (colours 8-15) instead of blink,
  // as the VGA showed it with its blink bit cleared (BIOS int 10h, 1003h):
  // what iCE-coloured pictures are drawn for. Off at start.
  bool BrightBackgrounds() const { return brightBackgrounds_; }
  void SetBrightBackgrounds(bool bright) { brightBackgrounds_ = bright; }

  // Whether a log follows this video memory's scrolls.
  bool RecordsScrolls() const { return link_.log != nullptr; }
  // The rows the program's scrolls will move (its text area), known before
  // the first one, so a display can be made ready for them; 0, 0 for none.
  void SetScrollArea(int top, int bottom);
  int ScrollAreaTop() const { return scrollTop_; }
  int ScrollAreaBottom() const { return scrollBottom_; }
  // What the program says of its screen for the displays that read it out.
  ReadingHints& Reading() { return reading_; }
  const ReadingHints& Reading() const { return reading_; }

 private:
  friend class ScrollLog;
  // The log that follows this video memory, as copies and ends treat it.
  struct LogLink {
    ScrollLog* log = nullptr;
    LogLink() = default;
    LogLink(const LogLink&) {}
    LogLink& operator=(const LogLink&) {
      if (log != nullptr) log->Clear();
      return *this;
    }
    ~LogLink() {
      if (log != nullptr) log->video_ = nullptr;
    }
  };
  int Index(int row, int column) const { return (row - 1) * columns_ + (column - 1); }

  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = true;
  bool brightBackgrounds_ = false;
  LogLink link_;
  int scrollTop_ = 0;
  int scrollBottom_ = 0;
  ReadingHints reading_;
};

}  // namespace platform
