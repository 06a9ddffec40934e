// The pen of an attribute and the change between two pens, from the
// terminal's own strings: sgr0 only where a mode goes off or a colour back to
// the default, then only the modes and colours that differ.
#include "platform/terminal/terminal_pen.hpp"

#include <string_view>

#include "platform/pc/cell.hpp"

namespace platform {

Pen PenOf(std::uint8_t attr, int colors, bool monochrome, bool brightBackgrounds) {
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
  const int ansiFg = kAnsiOfPcColour[fg & 7];
  pen.bold = fg >= 8 && colors < 16;
  pen.fg = fg >= 8 && colors >= 16 ? 8 + ansiFg : ansiFg;
  pen.bg = brightBackground && colors >= 16 ? 8 + kAnsiOfPcColour[bg] : kAnsiOfPcColour[bg];
  return pen;
}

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
  const std::string foreground = to.fg >= 0 && to.fg != base.fg ? caps.Foreground(to.fg) : std::string();
  const std::string background = to.bg >= 0 && to.bg != base.bg ? caps.Background(to.bg) : std::string();
  return JoinSgr({when(reset, caps.exitAttributeMode), when(to.reverse && !base.reverse, caps.enterReverse),
                  when(to.bold && !base.bold, caps.enterBold), foreground, background,
                  when(to.blink && !base.blink, caps.enterBlink)});
}

}  // namespace platform
