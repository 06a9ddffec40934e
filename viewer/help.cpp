// The help window (F1, or ?). It is made once at start-up; showing it saves the
// screen beneath, and closing it gives that screen back unchanged, so nothing
// needs redrawing afterwards. The extra keys stand centred in its bottom
// frame, in the title's colours.
#include "viewer/help.hpp"

#include "viewer/help_lines.hpp"
#include "viewer/messages.hpp"
#include "viewer/texts.hpp"

namespace viewer {

void ShowHelp(ViewerState& state) {
  toolkit::Toolkit& tk = state.Tk;
  if (!tk.ShowWindow(state.HelpWindow)) FatalError(state, kScreenError);
  for (int i = 0; i < static_cast<int>(kHelpLines.size()); ++i) {
    tk.WriteInWindow(kHelpLines[i], i + 1, 1, state.TextAttr);
  }
  const int frameWidth = kHelpWindowRight - kHelpWindowLeft + 1;
  const int extrasColumn = kHelpWindowLeft + (frameWidth - static_cast<int>(kHelpExtras.size())) / 2;
  tk.WriteAt(kHelpExtras, kHelpWindowBottom, extrasColumn, state.StatusAttr);
  (void)tk.WaitKey();  // any key closes the help and is used up
  tk.CloseTopWindow();
}
}  // namespace viewer
