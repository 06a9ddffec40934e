// Drawing the logo span by span from its table.
#include "intro/logo.hpp"

#include <span>
#include <string>

#include "intro/logo_data.hpp"

namespace intro {

namespace {
void DrawLetter(IntroState& state, std::span<const LogoSpan> spans, int foreEntry, bool coloured) {
  if (coloured) {
    state.SetPair(foreEntry, 0);
  } else {
    // The block characters are written here too; only the colours differ.
    state.SetPair(0, 0);
  }
  // Only the cells of the spans change, and the gaps keep what they held. A span of 20 from column
  // 60 ends at column 79, so column 80 stays free.
  for (const LogoSpan& span : spans) {
    state.screen.MoveCursor(span.row, span.column);
    state.screen.WriteText(std::string(span.length, static_cast<char>(span.ch)));
  }
}
}  // namespace

void DrawLogo(IntroState& state, LogoLook look) {
  const bool coloured = look == LogoLook::Coloured;
  state.screen.MoveCursor(1, 1);
  DrawLetter(state, kLogoQ, 12, coloured);
  DrawLetter(state, kLogoE, 15, coloured);
  DrawLetter(state, kLogoL, 9, coloured);
}

}  // namespace intro
