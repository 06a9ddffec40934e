// Printing a range of lines (P): two number fields choose the first and the
// last line, then each line goes to the printer exactly as stored followed by
// CR LF, and one form feed ends the job. A printer that refuses or fails is a
// notice; after a failure nothing more is sent, not even the form feed. While
// the printer keeps the job waiting, Esc or Ctrl-C gives it up (the printer
// notice follows).
#include "viewer/printing.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "viewer/line_store.hpp"
#include "viewer/messages.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

constexpr char kFormFeed = 12;

// Sends lines first .. last and the form feed; false at the first failure.
bool PrintRange(ViewerState& state, long first, long last) {
  platform::PrintJob job(state.Printer, [&state] { return !state.Tk.StopKeyTyped(); });
  char buffer[reading::kLineCapacity + 2];
  for (long i = first; i <= last; ++i) {
    const reading::StoredLine line = FetchLine(state, static_cast<std::uint16_t>(i));
    std::copy_n(line.chars, line.length, buffer);
    buffer[line.length] = '\r';
    buffer[line.length + 1] = '\n';
    if (!job.Write({buffer, line.length + 2u})) {
      (void)job.Finish();
      return false;
    }
  }
  const bool formFeedSent = job.Write({&kFormFeed, 1});
  return job.Finish() && formFeedSent;
}

}  // namespace

void OpenPrinterChannel(ViewerState& state) {
  platform::SetUpPrinterChannel(state.Printer, std::getenv("TAVREX_PRINTER"));
}

void PrintLines(ViewerState& state) {
  state.StatusHidden = true;  // the status line stays empty between the fields and the message
  long first = state.TopLine;
  long last = std::min<long>(state.TopLine + state.TextRows - 1, state.LineCount);
  bool escaped = false;
  PromptNumber(state, kPrintFromPrompt, 1, state.LineCount, escaped, first);
  if (escaped) return;
  PromptNumber(state, kPrintToPrompt, first, state.LineCount, escaped, last);
  if (escaped) return;
  ShowMessage(state, kPrinting);
  state.Tk.Present();  // the message stands while the printer works
  if (!PrintRange(state, first, last)) {
    ShowNotice(state, kPrinterError);
    return;
  }
  ClearStatusLine(state);
}

}  // namespace viewer
