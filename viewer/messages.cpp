// Messages, notices, fatal errors and prompts. Everything is written on the
// status row from column 2, which is marked as the message row meanwhile
// for the displays that read the screen out; an entry field ends at column
// 79 so the frame's corner stays, and a longer entry scrolls inside it.
#include "viewer/messages.hpp"

#include <algorithm>
#include <climits>

#include "platform/system/program_outcome.hpp"
#include "platform/text/code_page.hpp"
#include "toolkit/text.hpp"
#include "viewer/shut_down.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

constexpr int kMessageColumn = 2;
constexpr int kNumberLength = 6;
constexpr int kPathEntryLength = PATH_MAX - 1;  // any path Linux can open; the field scrolls

// The visible width of an entry field behind prompt: up to the last column
// before the frame's corner.
int FieldWidth(const ViewerState& state, std::string_view prompt, int maxLen) {
  // The field begins right behind the prompt and runs to the column before the last: on 80 columns
  // a 9-character prompt leaves 80 - 2 - 9 = 69 cells, columns 11 to 79.
  const int room = state.Tk.ScreenColumns() - kMessageColumn - static_cast<int>(prompt.size());
  // A short entry gets one cell more than its longest text, so 64 characters take 65 cells if
  // there is room. The lower bound of 1 keeps the width positive when the prompt alone fills the
  // row.
  return std::max(1, std::min(maxLen + 1, room));
}

}  // namespace

void ShowMessage(ViewerState& state, std::string_view text) {
  ClearStatusLine(state);
  state.Tk.Reading().messageRow = state.StatusRow;
  state.Tk.WriteAt(text, state.StatusRow, kMessageColumn, state.StatusAttr);
}

void ShowNotice(ViewerState& state, std::string_view text) {
  ShowMessage(state, std::string(text) + std::string(kNoticeSuffix));
  (void)state.Tk.WaitKey();
  ClearStatusLine(state);
  ShowStatusLine(state);
}

void FatalError(ViewerState& state, std::string_view text) {
  ShowMessage(state, std::string(text) + std::string(kFatalSuffix));
  (void)state.Tk.WaitKey();
  ShutDown(state);
  throw platform::ProgramEnd{platform::Failure(1, platform::Cp437ToUtf8(text))};
}

void PromptText(ViewerState& state, std::string_view prompt, bool& escaped, std::string& text,
                int maxLen) {
  const std::uint8_t attr = state.StatusAttr;
  ClearStatusLine(state);
  state.Tk.Reading().messageRow = state.StatusRow;
  state.Tk.EditLine(prompt, state.StatusRow, kMessageColumn, maxLen, attr, attr, attr, escaped,
                    text, FieldWidth(state, prompt, maxLen));
  ClearStatusLine(state);
  ShowStatusLine(state);
}

void PromptFileName(ViewerState& state, bool& escaped, std::string& path) {
  const std::string shown = platform::Utf8ToCp437(path);
  std::string typed = shown;
  PromptText(state, kFilePrompt, escaped, typed, kPathEntryLength);
  // Code page 437 cannot hold every character, so converting an unedited name back could name
  // another file. Only a changed entry replaces path; after Esc it stays as it was.
  if (!escaped && typed != shown) path = platform::Cp437ToUtf8(typed);
}

void PromptNumber(ViewerState& state, std::string_view prompt, long low, long high, bool& escaped,
                  long& value) {
  const std::uint8_t attr = state.StatusAttr;
  ClearStatusLine(state);
  state.Tk.Reading().messageRow = state.StatusRow;
  state.Tk.EditNumber(prompt, state.StatusRow, kMessageColumn, kNumberLength, attr, attr, low, high,
                      escaped, value);
  ClearStatusLine(state);
  ShowStatusLine(state);
}

bool AskYesNo(ViewerState& state, std::string_view question, int row, int column,
              std::uint8_t attr, char defaultLetter) {
  const char d = static_cast<char>(toolkit::UpperCase(static_cast<unsigned char>(defaultLetter)));
  std::string prompt(question);
  // Without a default letter Enter is not accepted, so the question stays open until J or N.
  std::string accepted = "JN";
  if (d == 'J' || d == 'N') {
    prompt += std::string(" [") + d + "] ";
    accepted = "\rJN";
  }
  char key = 0;
  state.Tk.AskChar(prompt, row, column, attr, accepted, key);
  // Enter is accepted only when d is J or N, so it always turns into a real answer here.
  if (key == '\r') key = d;
  return key == 'J';
}

bool PromptYesNo(ViewerState& state, std::string_view question, char defaultLetter) {
  ClearStatusLine(state);
  state.Tk.Reading().messageRow = state.StatusRow;
  const bool yes = AskYesNo(state, question, state.StatusRow, kMessageColumn, state.StatusAttr,
                            defaultLetter);
  ClearStatusLine(state);
  ShowStatusLine(state);
  return yes;
}

}  // namespace viewer
