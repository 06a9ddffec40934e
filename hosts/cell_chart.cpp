// The chart drawn straight into video memory; the character set's line
// counts what the terminal console would send for each byte.
#include "hosts/cell_chart.hpp"

#include <string>

#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_presenter.hpp"
#include "platform/text/charset.hpp"
#include "platform/text/glyph_table.hpp"

namespace hosts {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Text is clipped at the edge of video memory, never wrapped. Cells behind the text keep what they
// held, so a shorter text written over a longer one leaves its tail standing.
void Write(platform::VideoMemory& video, int row, int column, const std::string& text, std::uint8_t attr) {
  for (char c : text) {
    if (!video.Contains(row, column)) return;
    video.At(row, column++) = {static_cast<std::uint8_t>(c), attr};
  }
}

void DrawBytes(platform::VideoMemory& video) {
  for (int b = 0; b < 256; ++b) {
    // Byte 0xB3 (179) lands at row 4 + 11 = 15, column 5 + 2 * 3 = 11.
    video.At(4 + b / 16, 5 + 2 * (b % 16)) = {static_cast<std::uint8_t>(b), 0x07};
  }
  for (int i = 0; i < 16; ++i) {
    // Only the character is set here; the attribute stays the 0x07 that RunCellChart filled in
    // beforehand.
    video.At(3, 5 + 2 * i).ch = static_cast<std::uint8_t>(kHex[i]);
    video.At(4 + i, 2).ch = static_cast<std::uint8_t>(kHex[i]);
  }
}

void DrawColours(platform::VideoMemory& video) {
  for (int fg = 0; fg < 16; ++fg) {
    video.At(4 + fg, 40).ch = static_cast<std::uint8_t>(kHex[fg]);
    // Backgrounds stop at 7 because bit 7 of the attribute is the blink bit. Foreground 14 on
    // background 1 gives 0x1E for the steady A at row 18, column 46, and 0x9E for the blinking B
    // beside it.
    for (int bg = 0; bg < 8; ++bg) {
      const auto attr = static_cast<std::uint8_t>(bg << 4 | fg);
      video.At(4 + fg, 42 + 4 * bg) = {'A', attr};
      video.At(4 + fg, 43 + 4 * bg) = {'B', static_cast<std::uint8_t>(attr | 0x80)};
    }
  }
  for (int bg = 0; bg < 8; ++bg) video.At(3, 42 + 4 * bg).ch = static_cast<std::uint8_t>(kHex[bg]);
}

// The character set and how many cell bytes it shows which way.
std::string CharsetLine() {
  const platform::Charset charset = platform::Charset::OfLocale();
  if (charset.IsUtf8()) return "tekenset UTF-8: alle tekens als Unicode";
  platform::TerminalCapabilities caps;
  std::string error;
  // Without the terminal's capabilities the forms can't be worked out, so the line names the set
  // and leaves out the counts.
  if (!platform::LoadTerminalCapabilities(nullptr, caps, error)) return "tekenset " + charset.Name();
  int own = 0;
  int lines = 0;
  int standIns = 0;
  const platform::GlyphForms forms = platform::FormsOnTerminal(caps, charset);
  for (int b = 0; b < 256; ++b) {
    const platform::GlyphForm& form = forms[static_cast<size_t>(b)];
    if (form.alternate) {
      ++lines;
    } else if (charset.Decode(form.bytes).ch == platform::GlyphOf(static_cast<unsigned char>(b))) {
      ++own;
    } else {
      ++standIns;
    }
  }
  return "tekenset " + charset.Name() + ": " + std::to_string(own) + " eigen, " + std::to_string(lines) +
         " lijnenset, " + std::to_string(standIns) + " ASCII";
}

// Always four digits, high one first: 0x1B gives 001B. The fixed width lets each key's code fully
// cover the one before it on row 21.
std::string Hex4(platform::KeyCode key) {
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kHex[(key >> shift) & 0xF]);
  return text;
}

}  // namespace

void RunCellChart(platform::Console& console, bool grow, bool inWindow) {
  platform::VideoMemory& video = console.Video();
  video.Fill(1, 1, video.Rows(), video.Columns(), {' ', 0x07});
  video.SetCursorVisible(false);
  Write(video, 1, 2, "cellcheck: alle tekens en kleuren. Esc of q: einde", 0x0F);
  if (grow) console.RequestSize(25, 80);
  // The size is asked for after the request to grow, and this row is written only once.
  Write(video, 22, 2,
        std::string(console.Monochrome() ? "monochroom" : "kleur") + ", scherm " +
            std::to_string(console.DisplayRows()) + " x " + std::to_string(console.DisplayColumns()),
        0x07);
  Write(video, 23, 2, inWindow ? std::string("venster: VGA-tekens van 9 x 16 punten") : CharsetLine(), 0x07);
  DrawBytes(video);
  DrawColours(video);
  for (;;) {
    const platform::KeyCode key = console.WaitKey();
    if (key == platform::kKeyEsc || key == 'q') break;
    Write(video, 21, 2, "toets: " + Hex4(key), 0x07);
  }
  video.SetCursor(24, 1);
  console.Release();
}

}  // namespace hosts
