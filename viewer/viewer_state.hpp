// The viewer's one record of everything it remembers, from start-up to the
// end. Every viewer procedure reads and writes it directly; each field says
// here what it means and which rule it keeps, so no reader has to find the
// command that explains it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/printer_channel.hpp"
#include "reading/stored_line.hpp"
#include "toolkit/toolkit.hpp"
#include "toolkit/virtual_array.hpp"
#include "viewer/texts.hpp"

namespace viewer {

constexpr std::size_t kShortNameWidth = 13;  // the name field of the status line

// A remembered view; set only from a valid view, so a jump needs no check.
struct Bookmark {
  bool Placed = false;
  std::uint16_t TopLine = 0;
  std::int16_t ColOffset = 0;
};

struct ViewerState {
  explicit ViewerState(toolkit::Toolkit& tk) : Tk(tk) {}

  toolkit::Toolkit& Tk;

  // The line store
  toolkit::VirtualArray Store;
  bool StoreCreated = false;  // Store exists (and has its backing file) until ShutDown disposes of it
  std::size_t RamBudget = 0;  // bytes for the store's pages; 0: the toolkit's DefaultRamBudget
  std::string StoreDirectory;  // where the store's nameless backing file lies: argument 2's
                               // directory part, else $TMPDIR, else /tmp

  // The character set the texts are in, as named with -c (iconv's names);
  // empty: a text that is all UTF-8 is decoded, any other is code page 437.
  // Kept for every file opened.
  std::string TextCharset;

  // The file shown
  std::string FileName;   // the path as found and opened, kept whole (never upper-cased or cut)
  std::string ShortName;  // FileName's name part in code page 437, blank-padded to 13 characters
  std::string TotalText;  // LineCount as NumberText(LineCount, 5), set after loading
  std::string BytesText;  // the file's size (a stream: the bytes read), at most 10 characters
  std::uint16_t LineCount = 0;  // lines in the store, 0 .. 64000; lines 1 .. LineCount are valid

  // The view: always 1 <= TopLine <= max(1, LineCount) and 1 <= ColOffset <= 128
  // (every command that moves the view keeps this; drawing relies on it).
  std::uint16_t TopLine = 0;   // the line on text row 1; may pass LastTop (blank rows follow the end)
  std::int16_t ColOffset = 0;  // the first text column shown
  std::uint16_t LastTop = 0;   // where End goes: the top of the last full screen, at least 1
  std::uint16_t StartLine = 0; // asked for at start (a permalink): the line on text row 1 once the first file
                               // is loaded, as G puts it there (at most LineCount); 0: the first line
  bool RulerOn = false;        // the ruler covers text row 1 (survives another file)

  // Geometry of the main window (screen rows R, 80 columns)
  std::uint16_t TextRows = 0;   // R - 2: text row r is screen row r + 1
  std::uint16_t TextWidth = 0;  // 78: text column c (from ColOffset) is screen column c - ColOffset + 2
  std::int16_t StatusRow = 0;   // R: the bottom frame row, where the status line, messages and prompts stand

  // Colours, chosen once at start-up (monochrome or colour set)
  std::uint8_t StatusAttr = 0;  // status line, messages, prompts, ruler, window titles
  std::uint8_t FrameAttr = 0;   // window frames
  std::uint8_t FoundAttr = 0;   // a marked search hit
  std::uint8_t TextAttr = 0;    // text area, window interiors, help lines

  // ShowStatusLine does nothing while set: true from start-up until the first
  // file is loaded, and set by multi-step commands (search, printing) so that
  // the prompts' own ShowStatusLine calls leave the bar empty between them.
  // The command loop clears it before every key.
  bool StatusHidden = false;
  // The status fields stand on the status row (ShowStatusLine drew them and
  // nothing has cleared the row since); a resize draws them anew then.
  bool StatusFieldsShown = false;

  // The search memory: never reset while the viewer runs, another file included.
  std::string SearchText;         // the text searched for; empty: V does nothing
  bool IgnoreCase = true;         // compare through UpperCase; the case question's default answer
  std::uint16_t SearchLine = 0;   // the line examined last (the hit's line after a hit)
  std::uint16_t FoundTop = 0;     // TopLine right after the last hit; V goes on after SearchLine
                                  // while TopLine still equals it, else starts at TopLine
  // The hit marked in FoundAttr while the search waits for a key; every
  // redraw of the text (a resize's too) marks it again while HitMarked.
  bool HitMarked = false;
  std::uint16_t HitLine = 0;  // the hit's line and 1-based column, and its length
  int HitColumn = 0;
  int HitLength = 0;

  // Windows: made once at start-up; the main window is shown until ShutDown
  toolkit::WindowHandle MainWindow = -1;
  toolkit::WindowHandle HelpWindow = -1;

  std::array<Bookmark, 10> Bookmarks{};  // cleared whenever a file has been loaded

  platform::PrinterChannel Printer;  // where P prints (TAVREX_PRINTER), set up at start-up
};

}  // namespace viewer
