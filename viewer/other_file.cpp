// Opening another file (N, B, F3). The new file is loaded into the same line
// store only once a name has been found; until then the file shown, its view
// and its bookmarks are not touched.
#include "viewer/other_file.hpp"

#include <string>

#include "toolkit/files.hpp"
#include "viewer/load_file.hpp"
#include "viewer/messages.hpp"
#include "viewer/texts.hpp"

namespace viewer {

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
