// The screen's text, row by row through the glyph table.
#include "platform/pixels/screen_text.hpp"

#include "platform/text/glyph_table.hpp"

namespace platform {

std::string ScreenTextUtf8(const VideoMemory& video) {
  std::string text;
  std::size_t kept = 0;  // the length up to the last row that holds something
  for (int row = 1; row <= video.Rows(); ++row) {
    std::string line;
    std::size_t lineKept = 0;
    for (const Cell& cell : video.Row(row)) {
      AppendUtf8(line, GlyphOf(cell.ch));
      if (GlyphOf(cell.ch) != U' ') lineKept = line.size();
    }
    line.resize(lineKept);
    text += line;
    if (lineKept > 0) kept = text.size();
    text += '\n';
  }
  text.resize(kept);
  if (!text.empty()) text += '\n';
  return text;
}

}  // namespace platform
