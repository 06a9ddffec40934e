// A picture's rows written out cell by cell: colours go out only where they
// change (in UTF-8) or as one span a run (in a page).
#include "text_out/art_out.hpp"

#include <array>
#include <string>

#include "art/art_html.hpp"
#include "platform/pc/palette.hpp"
#include "platform/system/system_fonts.hpp"
#include "platform/text/code_page.hpp"

namespace text_out {

namespace {

// What a cell's attribute shows in the picture: colours 0-15 and blink.
struct ArtColours {
  int foreground, background;
  bool blink;
};

ArtColours ColoursOf(std::uint8_t attr, bool ice) {
  const bool bit7 = (attr & 0x80) != 0;
  return {attr & 0x0F, ((attr >> 4) & 0x07) + (ice && bit7 ? 8 : 0), !ice && bit7};
}

std::string Sgr(const ArtColours& c) {
  const int fg = (c.foreground >= 8 ? 90 : 30) + platform::kAnsiOfPcColour[c.foreground & 7];
  const int bg = (c.background >= 8 ? 100 : 40) + platform::kAnsiOfPcColour[c.background & 7];
  return "\x1b[0;" + std::to_string(fg) + ";" + std::to_string(bg) + (c.blink ? ";5m" : "m");
}

// A cell's glyph: its picture, a blank for byte 0.
std::string_view Glyph(std::uint8_t ch) { return ch == 0 ? std::string_view(" ") : platform::TextOutForm(ch); }

bool IsBlank(platform::Cell cell) { return cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF; }

void WriteUtf8(const art::ArtPicture& picture, bool monochrome, OutputBuffer& out) {
  for (int row = 1; row <= picture.canvas.Rows() && !out.Failed(); ++row) {
    const std::span<const platform::Cell> cells = picture.canvas.Row(row);
    std::size_t end = cells.size();
    if (monochrome) {
      while (end > 0 && IsBlank(cells[end - 1])) --end;  // without colours trailing blanks show nothing
    }
    int shown = -1;
    for (std::size_t i = 0; i < end; ++i) {
      if (!monochrome && cells[i].attr != shown) {
        out.Append(Sgr(ColoursOf(cells[i].attr, picture.iceColours)));
        shown = cells[i].attr;
      }
      out.Append(Glyph(cells[i].ch));
    }
    out.Append(monochrome ? "\n" : "\x1b[0m\n");
  }
}

void WriteHtml(const art::ArtPicture& picture, std::string_view name, bool monochrome, OutputBuffer& out) {
  // The page's colours on black, its spans' classes; a monochrome page in the monochrome set.
  const std::string style = monochrome ? std::string()
                                       : "html, body { background: " + platform::CssColour(0) +
                                             "; color: " + platform::CssColour(7) + "; }\n" + art::ArtStyleRules();
  const std::unique_ptr<TextOut> page = MakeHtmlOut(out, monochrome, platform::kVgaFontFile, style);
  std::array<bool, art::kMostColumns> pictures;
  pictures.fill(true);  // every byte of a cell is its glyph: 9 is ○, never a tab
  page->Begin(name);
  std::string chars;
  for (int row = 1; row <= picture.canvas.Rows() && !out.Failed(); ++row) {
    if (monochrome) {
      chars.clear();
      for (const platform::Cell cell : picture.canvas.Row(row)) chars.push_back(static_cast<char>(cell.ch));
      page->Chars(chars, pictures.data());
    } else {
      out.Append(art::ArtRowHtml(picture, row));
    }
    page->EndLine();
  }
  page->End();
}

}  // namespace

void WriteArt(const art::ArtPicture& picture, ExportForm form, std::string_view name, bool monochrome,
              OutputBuffer& out) {
  if (form == ExportForm::Html) {
    WriteHtml(picture, name, monochrome, out);
  } else {
    WriteUtf8(picture, monochrome, out);
  }
}

}  // namespace text_out
