// Messages, notices, fatal errors and prompts on the status line (the bottom
// frame row, from column 2, in StatusAttr). A notice waits for a key and the
// viewer goes on; a fatal error waits for a key, shuts the viewer down and
// ends the viewer's run with exit code 1 (RunViewer returns that outcome).
#pragma once

#include <string>
#include <string_view>

#include "viewer/viewer_state.hpp"

namespace viewer {

// Clears the status line and writes text from column 2; returns at once.
void ShowMessage(ViewerState& state, std::string_view text);
// The text with ". Druk een toets in...", a key, then the status line back.
void ShowNotice(ViewerState& state, std::string_view text);
// The text with ". Maak Write Protect ongedaan!    ", a key, ShutDown, then
// the end of the run: a ProgramEnd with exit code 1 and the text as its
// explanation, caught by RunViewer alone.
[[noreturn]] void FatalError(ViewerState& state, std::string_view text);

// Edits text in place behind the prompt on the status line; escaped tells Esc.
// maxLen: the longest entry (64 for texts; file-name prompts pass a longer one
// and the field then scrolls within the status line).
void PromptText(ViewerState& state, std::string_view prompt, bool& escaped, std::string& text,
                int maxLen = 64);
// PromptText with "Bestand: " on a path. The field shows the path in code page
// 437 and a typed name is looked up as UTF-8; a name left as shown keeps its
// own bytes (also those code page 437 cannot show).
void PromptFileName(ViewerState& state, bool& escaped, std::string& path);
// Edits value in place; only a whole number in low .. high is taken.
void PromptNumber(ViewerState& state, std::string_view prompt, long low, long high, bool& escaped,
                  long& value);
// A J/N question at (row, column); with a default letter J or N, Enter stands
// for it. Cannot be cancelled; true for J.
bool AskYesNo(ViewerState& state, std::string_view question, int row, int column,
              std::uint8_t attr, char defaultLetter);
// AskYesNo on the status line, then the status line back.
bool PromptYesNo(ViewerState& state, std::string_view question, char defaultLetter);

}  // namespace viewer
