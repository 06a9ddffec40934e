// The G command: the line chosen in a number field goes to the first text
// row. The field itself refuses every entry outside 1 .. LineCount, so there
// is nothing to check here; the column offset stays, and the top line may
// pass LastTop (blank rows then follow the end of the file).
#include "viewer/go_to_line.hpp"

#include "viewer/messages.hpp"
#include "viewer/screen.hpp"
#include "viewer/texts.hpp"

namespace viewer {

void GoToLine(ViewerState& state) {
  bool escaped = false;
  long line = state.TopLine;
  PromptNumber(state, kGoToLinePrompt, 1, state.LineCount, escaped, line);
  if (escaped) return;
  state.TopLine = static_cast<std::uint16_t>(line);
  RedrawText(state);
}

}  // namespace viewer
