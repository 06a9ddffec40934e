// Opening another file (N, B, F3). The new file is loaded into the same line
// store only once a name has been found and opened; until then the file
// shown, its view and its bookmarks are not touched. A name that is not
// found, names a directory or cannot be opened gives a notice and the prompt
// again with the name as typed.
#include "viewer/other_file.hpp"

#include <string>

#include "reading/text_source.hpp"
#include "reading/texts.hpp"
#include "toolkit/files.hpp"
#include "viewer/load_file.hpp"
#include "viewer/messages.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

// Why a name typed cannot be loaded; empty when source is open.
std::string_view Refusal(const std::string& name, reading::TextSource& source) {
  std::string found;
  if (!toolkit::LocateFile(name, found)) return reading::kFileNotFound;
  switch (reading::OpenText(found, source)) {
    case reading::OpenOutcome::Opened: return {};
    case reading::OpenOutcome::IsDirectory: return reading::kIsDirectory;
    case reading::OpenOutcome::Failed: break;
  }
  return reading::kOpenError;
}

}  // namespace

void OpenOtherFile(ViewerState& state) {
  std::string name = state.FileName;
  reading::TextSource source;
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
