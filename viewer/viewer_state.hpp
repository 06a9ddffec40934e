// The viewer's one record of everything it remembers, from start-up to the end.
// Every viewer procedure reads and writes it directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/toolkit.hpp"
#include "toolkit/virtual_array.hpp"
#include "viewer/texts.hpp"

namespace viewer {

constexpr int kMaxLines = 64000;
constexpr int kLineCapacity = 128;
constexpr std::size_t kShortNameWidth = 13;  // the name field of the status line

// One element of the line store: a length byte and 128 character bytes.
struct StoredLine {
  std::uint8_t Length = 0;
  char Chars[kLineCapacity] = {};
  std::string_view View() const { return {Chars, Length}; }
};
static_assert(sizeof(StoredLine) == 129);

struct Bookmark {
  bool Placed = false;
  std::uint16_t TopLine = 0;
  std::int16_t ColOffset = 0;
};

// Where printed lines go: a path opened for appending at start and kept open,
// or a shell command started for each print job.
struct PrinterChannel {
  std::string Command;  // the shell command when printing through a pipe
  int Fd = -1;          // the open device or file, -1 when none (or not openable)
  bool IsCommand = true;
};

struct ViewerState {
  explicit ViewerState(toolkit::Toolkit& tk) : Tk(tk) {}

  toolkit::Toolkit& Tk;

  // Fixed texts and settings
  std::string TempFileName{kTempFileName};
  bool RulerOn = false;
  bool IgnoreCase = true;
  std::uint16_t SearchLine = 0;

  // The line store
  toolkit::VirtualArray Store;
  bool StoreCreated = false;
  std::size_t RamBudget = 0;  // bytes for the store's pages; 0: half the memory available

  // The file shown
  std::string FileName;   // the path as found (kept whole)
  std::string ShortName;  // name part, fitted to 13 characters
  std::string TotalText;
  std::string BytesText;

  // Windows
  toolkit::WindowHandle HelpWindow = -1;
  toolkit::WindowHandle MainWindow = -1;
  bool MainWindowShown = false;

  // View and geometry
  std::int16_t ColOffset = 0;
  std::uint16_t TopLine = 0;
  std::uint16_t LastTop = 0;
  std::uint16_t TextRows = 0;
  std::uint16_t LineCount = 0;
  std::uint16_t TextWidth = 0;
  std::int16_t StatusRow = 0;

  // Attributes
  std::uint8_t StatusAttr = 0;
  std::uint8_t FrameAttr = 0;
  std::uint8_t FoundAttr = 0;
  std::uint8_t TextAttr = 0;

  std::int32_t FileSize = 0;
  std::string SearchText;
  std::uint16_t FoundTop = 0;
  bool StatusHidden = false;
  std::array<Bookmark, 10> Bookmarks{};

  PrinterChannel Printer;
};

}  // namespace viewer
