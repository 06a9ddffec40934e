// One span a run of cells of one attribute; the classes are written once,
// in the page's style sheet.
#include "art/art_html.hpp"

#include "platform/pc/palette.hpp"
#include "platform/text/html_text.hpp"

namespace art {

namespace {

// The VGA's blink: 16 frames shown and 16 hidden at 70 frames a second.
constexpr std::string_view kBlinkRule =
    ".k { animation: vga-blink 0.457s step-end infinite; }\n@keyframes vga-blink { 50% { color: transparent; } }\n";

// Bit 7 has two readings: with iCE colours it adds 8 to the background, otherwise it turns on the
// blink class. Attribute 0x9E gives "f14 b9" with iCE colours and "f14 b1 k" without.
std::string SpanStart(std::uint8_t attr, bool ice) {
  const bool bit7 = (attr & 0x80) != 0;
  const int foreground = attr & 0x0F;
  const int background = ((attr >> 4) & 0x07) + (ice && bit7 ? 8 : 0);
  return "<span class=\"f" + std::to_string(foreground) + " b" + std::to_string(background) +
         (!ice && bit7 ? " k\">" : "\">");
}

}  // namespace

std::string ArtStyleRules() {
  std::string rules;
  for (int i = 0; i < 16; ++i) {
    const std::string n = std::to_string(i);
    const std::string colour = platform::CssColour(i);
    rules += ".f" + n + " { color: " + colour + "; } .b" + n + " { background: " + colour + "; }\n";
  }
  return rules + std::string(kBlinkRule);
}

std::string ArtRowHtml(const ArtPicture& picture, int row) {
  const std::span<const platform::Cell> cells = picture.canvas.Row(row);
  std::string html;
  std::string run;
  // The loop has no step of its own: the inner loop takes at least cell i, since its attribute
  // equals itself, so end always moves past i. A row without cells gives an empty string.
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t end = i;
    run.clear();
    while (end < cells.size() && cells[end].attr == cells[i].attr) run.push_back(static_cast<char>(cells[end++].ch));
    html += SpanStart(cells[i].attr, picture.iceColours) + platform::Cp437AsHtml(run) + "</span>";
    i = end;
  }
  return html;
}

std::string ArtRowText(const ArtPicture& picture, int row) {
  std::string text;
  for (const platform::Cell cell : picture.canvas.Row(row)) text.push_back(static_cast<char>(cell.ch));
  // The length 3 is needed because the set holds a NUL, where a plain C string would end. A row of
  // nothing but these characters gives npos and so an empty text.
  const std::size_t last = text.find_last_not_of(std::string_view(" \0\xFF", 3));
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

}  // namespace art
