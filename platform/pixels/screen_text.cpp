// The screen's text, row by row through the glyph table.
#include "platform/pixels/screen_text.hpp"

#include "platform/text/glyph_table.hpp"

namespace platform {

std::string RowTextUtf8(const VideoMemory& video, int row) {
  std::string line;
  std::size_t kept = 0;  // the length up to the last glyph that is no blank
  for (const Cell& cell : video.Row(row)) {
    AppendUtf8(line, GlyphOf(cell.ch));
    if (GlyphOf(cell.ch) != U' ') kept = line.size();
  }
  line.resize(kept);
  return line;
}

std::string GlyphsUtf8(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) AppendUtf8(out, GlyphOf(static_cast<unsigned char>(c)));
  return out;
}

std::string ScreenTextUtf8(const VideoMemory& video) {
  std::string text;
  std::size_t kept = 0;  // the length up to the last row that holds something
  for (int row = 1; row <= video.Rows(); ++row) {
    const std::string line = RowTextUtf8(video, row);
    text += line;
    if (!line.empty()) kept = text.size();
    text += '\n';
  }
  text.resize(kept);
  if (!text.empty()) text += '\n';
  return text;
}

}  // namespace platform
