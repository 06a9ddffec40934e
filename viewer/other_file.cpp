// Opening another file (N, B, F3). The new file is loaded into the same line
// store only once a name has been found and opened; until then the file
// shown, its view and its bookmarks are not touched. A name that is not
// found, names a directory or cannot be opened gives a notice and the prompt
// again with the name as typed.
#include "viewer/other_file.hpp"

#include <string>

#include "toolkit/files.hpp"
#include "viewer/load_file.hpp"
#include "viewer/messages.hpp"
#include "viewer/text_source.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

// Why a name typed cannot be loaded; empty when source is open.
std::string_view Refusal(const std::string& name, TextSource& source) {
  std::string found;
  if (!toolkit::LocateFile(name, found)) return kFileNotFound;
  switch (OpenText(found, source)) {
    case OpenOutcome::Opened: return {};
    case OpenOutcome::IsDirectory: return kIsDirectory;
    case OpenOutcome::Failed: break;
  }
  return kOpenError;
}

}  // namespace

void OpenOtherFile(ViewerState& state) {
  std::string name = state.FileName;
  TextSource source;
  for (;;) {
    bool escaped = false;
    PromptFileName(state, escaped, name);
    if (escaped) return;  // the file shown, its view and its bookmarks stay
    const std::string_view refusal = Refusal(name, source);
    if (refusal.empty()) break;
    ShowNotice(state, refusal);  // then the prompt again, with the name as typed
  }
  LoadText(state, source);
}

}  // namespace viewer
