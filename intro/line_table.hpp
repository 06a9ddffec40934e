// Line tables: the lines of "R.ASC" and "REMS.ASC", read whole before they
// are shown. A carriage return ends a line and the line feeds right after it
// are skipped (CR LF, CR LF LF and a lone CR each end one line); a carriage
// return right after a line feed inside a line is kept; a read takes at most
// 255 characters (a longer line goes on as the next line); the data end at the
// first character 26 or the physical end; a last line without a line end
// counts; other control characters are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "intro/text_screen.hpp"

namespace intro {

constexpr int kMaxLineRead = 255;

struct LineReadResult {
  std::vector<std::string> lines;  // the lines read, at most count
  bool complete = false;           // all count lines were there
  bool lineFeedsOnly = false;      // the data end lines with line feeds alone (a file made on Linux)
};

// Reads up to count lines from the bytes of a file.
LineReadResult ReadLines(std::string_view data, int count);

// Reads the first count lines of fileName (looked up in directory without
// regard to case). Every failure ends the program with its error report:
// 53, 76, 75, 67 or 7 from the open, 57 from a failed read, 62 when the data
// end before count lines (explained as line ends of Linux when they are).
std::vector<std::string> LoadLineTable(TextScreen& screen, const std::string& directory,
                                       std::string_view fileName, int count);

}  // namespace intro
