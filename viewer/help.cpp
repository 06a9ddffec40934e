// The help window (F1) and opening another file (N, B, F3).
//
// The help window is made once at start-up; showing it saves the screen
// beneath, and closing it gives that screen back unchanged, so nothing needs
// redrawing afterwards. Another file is loaded into the same line store only
// once a name has been found; until then the file shown is not touched.
#include "viewer/help.hpp"

#include <string>

#include "toolkit/files.hpp"
#include "viewer/help_lines.hpp"
#include "viewer/line_store.hpp"
#include "viewer/messages.hpp"
#include "viewer/texts.hpp"

namespace viewer {

void ShowHelp(ViewerState& state) {
  toolkit::Toolkit& tk = state.Tk;
  if (!tk.ShowWindow(state.HelpWindow)) FatalError(state, kScreenError);
  for (int i = 0; i < static_cast<int>(kHelpLines.size()); ++i) {
    tk.WriteInWindow(kHelpLines[i], i + 1, 1, state.TextAttr);
  }
  (void)tk.WaitKey();  // any key closes the help and is used up
  tk.CloseTopWindow();
}

void OpenOtherFile(ViewerState& state) {
  std::string name = state.FileName;
  std::string found;
  for (;;) {
    bool escaped = false;
    PromptFileName(state, escaped, name);
    if (escaped) return;  // the file shown, its view and its bookmarks stay
    if (toolkit::LocateFile(name, found)) break;
    ShowNotice(state, kFileNotFound);  // then the prompt again, with the name as typed
  }
  LoadFile(state, found);
}

}  // namespace viewer
