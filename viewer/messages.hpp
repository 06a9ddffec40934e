// Messages, notices, fatal errors and prompts on the status line.
#pragma once

#include <string>
#include <string_view>

#include "viewer/viewer_state.hpp"

namespace viewer {

void ShowMessage(ViewerState& state, std::string_view text);
// The text with ". Druk een toets in...", a key, then the status line back.
void ShowNotice(ViewerState& state, std::string_view text);
// The text with ". Maak Write Protect ongedaan!    ", a key, ShutDown, the
// text on standard error, exit code 1.
[[noreturn]] void FatalError(ViewerState& state, std::string_view text);

// maxLen: the longest entry (64 for texts; file-name prompts pass a longer one
// and the field then scrolls within the status line).
void PromptText(ViewerState& state, std::string_view prompt, bool& escaped, std::string& text,
                int maxLen = 64);
void PromptNumber(ViewerState& state, std::string_view prompt, long low, long high, bool& escaped,
                  long& value);
bool AskYesNo(ViewerState& state, std::string_view question, int row, int column,
              std::uint8_t attr, char defaultLetter);
bool PromptYesNo(ViewerState& state, std::string_view question, char defaultLetter);

}  // namespace viewer
