// The pen of an attribute and the change between two pens, from the
// terminal's own strings (or the VGA's 24-bit colours): sgr0 only where a
// mode goes off or a colour back to the default, then only the modes and
// colours that differ.
#include "platform/terminal/terminal_pen.hpp"

#include <cstdlib>
#include <string_view>

#include "platform/pc/cell.hpp"
#include "platform/pc/palette.hpp"

namespace platform {

Pen PenOf(std::uint8_t attr, const TerminalCapabilities& caps, bool monochrome, bool brightBackgrounds) {
  const int fg = AttrForeground(attr);
  const int bg = AttrBackground(attr);
  const bool brightBackground = brightBackgrounds && AttrBlink(attr);
  Pen pen;
  pen.blink = !brightBackgrounds && AttrBlink(attr);
  if (monochrome) {
    pen.reverse = bg != 0 || brightBackground;
    pen.bold = fg >= 8;
    return pen;
  }
  if (caps.vgaColours) {
    pen.vga = true;
    pen.fg = fg;
    pen.bg = bg + (brightBackground ? 8 : 0);
    return pen;
  }
  // A direct-colour entry reads the numbers from 8 on as values: its palette is 8 colours.
  const int colours = caps.colors > 256 ? 8 : caps.colors;
  const int ansiFg = kAnsiOfPcColour[fg & 7];
  pen.bold = fg >= 8 && colours < 16;
  pen.fg = fg >= 8 && colours >= 16 ? 8 + ansiFg : ansiFg;
  pen.bg = brightBackground && colours >= 16 ? 8 + kAnsiOfPcColour[bg] : kAnsiOfPcColour[bg];
  return pen;
}

bool VgaColoursWanted(const TerminalCapabilities& caps) {
  const char* own = std::getenv(kTerminalColoursVariable);
  if (own != nullptr && *own != '\0') return false;
  const char* declared = std::getenv("COLORTERM");
  const std::string_view colorTerm = declared != nullptr ? declared : "";
  return (caps.declaresRgb || colorTerm == "truecolor" || colorTerm == "24bit") && caps.setForeground.starts_with("\x1b[");
}

namespace {

// ITU T.416's 24-bit colour as SGR parameters (38 or 48, 2, red, green,
// blue), in the form with semicolons that every terminal taking 24-bit
// colour reads; terminfo names it only in direct-colour entries, which
// read values below 8 as the palette (the VGA's black is 0).
std::string VgaSgr(int selector, int colour) {
  const Rgb rgb = kVgaPalette[static_cast<std::size_t>(colour & 15)];
  return "\x1b[" + std::to_string(selector) + ";2;" + std::to_string(rgb.r) + ";" + std::to_string(rgb.g) + ";" +
         std::to_string(rgb.b) + "m";
}

}  // namespace

bool PenNeedsReset(const std::optional<Pen>& from, const Pen& to) {
  return !from || (from->bold && !to.bold) || (from->blink && !to.blink) || (from->reverse && !to.reverse) ||
         (from->fg >= 0 && to.fg < 0) || (from->bg >= 0 && to.bg < 0);
}

std::string PenChange(const TerminalCapabilities& caps, const std::optional<Pen>& from, const Pen& to) {
  const bool reset = PenNeedsReset(from, to);
  const Pen base = reset ? Pen{} : *from;
  const auto when = [](bool wanted, const std::string& bytes) {
    return wanted ? std::string_view(bytes) : std::string_view();
  };
  const bool fgChanged = to.fg >= 0 && (to.fg != base.fg || to.vga != base.vga);
  const bool bgChanged = to.bg >= 0 && (to.bg != base.bg || to.vga != base.vga);
  const std::string foreground = !fgChanged ? std::string() : to.vga ? VgaSgr(38, to.fg) : caps.Foreground(to.fg);
  const std::string background = !bgChanged ? std::string() : to.vga ? VgaSgr(48, to.bg) : caps.Background(to.bg);
  return JoinSgr({when(reset, caps.exitAttributeMode), when(to.reverse && !base.reverse, caps.enterReverse),
                  when(to.bold && !base.bold, caps.enterBold), foreground, background,
                  when(to.blink && !base.blink, caps.enterBlink)});
}

}  // namespace platform
