// The viewer's start-up sequence and main sequence; every fatal error
// arrives at the top of the run as a ProgramEnd, which becomes its outcome.
#include "viewer/startup.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/system/signals.hpp"
#include "platform/system/temporary_folder.hpp"
#include "platform/text/dos_files.hpp"
#include "reading/text_source.hpp"
#include "reading/texts.hpp"
#include "toolkit/files.hpp"
#include "toolkit/look.hpp"
#include "toolkit/text.hpp"
#include "toolkit/virtual_array.hpp"
#include "viewer/command_loop.hpp"
#include "viewer/help_lines.hpp"
#include "viewer/line_store.hpp"
#include "viewer/load_file.hpp"
#include "viewer/messages.hpp"
#include "viewer/printing.hpp"
#include "viewer/screen.hpp"
#include "viewer/shut_down.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

// Must run before MakeWindows: SetGeometry sets the StatusRow that ClearStatusLine writes to, and
// ChooseColours fills the attributes passed to both windows.
void SetViewerFields(ViewerState& state) {
  state.StatusHidden = true;
  state.SearchText.clear();
  state.ShortName.clear();
  SetGeometry(state);
  ChooseColours(state);
}

// Makes both windows but shows only the main one, which covers the whole screen. The results are
// dereferenced straight after their checks, which relies on FatalError not returning.
void MakeWindows(ViewerState& state) {
  toolkit::Toolkit& tk = state.Tk;
  const auto main = tk.NewWindow(1, 1, tk.ScreenColumns(), tk.ScreenRows(), true, true,
                                 state.TextAttr, state.FrameAttr, state.StatusAttr, kMainTitle);
  if (!main) FatalError(state, kDiskWriteProtected);
  state.MainWindow = *main;
  if (!tk.ShowWindow(state.MainWindow)) FatalError(state, kScreenError);
  ClearStatusLine(state);
  tk.HideCursor();
  const auto help = tk.NewWindow(kHelpWindowLeft, kHelpWindowTop, kHelpWindowRight, kHelpWindowBottom, true, true,
                                 state.TextAttr, state.FrameAttr, state.StatusAttr, kHelpTitle);
  if (!help) FatalError(state, kDiskWriteProtected);
  state.HelpWindow = *help;
  tk.HideCursor();
}

// Finds the file, asking for a name while none is given or found; false on
// Esc at the prompt.
bool FindFile(ViewerState& state) {
  // A name from the command line is tried once without a prompt; after any miss the loop asks each
  // time, until a file is found or Esc is pressed.
  bool ask = state.FileName.empty();
  for (;;) {
    if (ask) {
      bool escaped = false;
      PromptFileName(state, escaped, state.FileName);
      if (escaped) return false;
    }
    // A separate result string, so FileName still holds the name as given for the "-" test below.
    std::string found;
    if (!state.FileName.empty() && toolkit::LocateFile(state.FileName, found)) {
      state.FileName = found;
      return true;
    }
    // "-" reads standard input, unless that is the terminal the keys come from.
    const bool terminalInput = state.FileName == reading::kStandardInputName && isatty(STDIN_FILENO) != 0;
    ShowNotice(state, terminalInput ? reading::kInputIsTerminal : reading::kFileNotFound);
    ask = true;
  }
}

void CreateStore(ViewerState& state) {
  const bool created = CreateLineArray(state, state.Store);
  // Recorded before the check, so that when the store was made but reports an error, ShutDown
  // still disposes of it.
  state.StoreCreated = created;
  if (toolkit::ArrayErrorCode(state.Store) != 0 || !created) FatalError(state, kDiskWriteProtected);
}

}  // namespace

// With "-" on a terminal this is false, and StartUp sends the name through FindFile, which can ask
// for another.
bool ReadsStandardInput(const std::vector<std::string>& args) {
  return !args.empty() && args[0] == reading::kStandardInputName && isatty(STDIN_FILENO) == 0;
}

std::string StoreDirectoryFor(const std::vector<std::string>& args) {
  if (args.size() < 2) return platform::TemporaryFolder();
  const std::string& argument = args[1];
  // An existing directory "work" is returned whole, while "work/x" that is no directory, or
  // "work/" with its final slash, goes through DirectoryPart.
  struct stat info {};
  const bool namesDirectory = !argument.empty() && argument.back() != '/' &&
                              ::stat(argument.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  return namesDirectory ? argument : platform::DirectoryPart(argument);
}

// The text is opened before the store is created, so Esc at the prompt or a failed open leaves no
// backing file behind. LoadText comes last because it needs both.
bool StartUp(ViewerState& state, const std::vector<std::string>& args) {
  SetViewerFields(state);
  toolkit::SetWindowOptions(state.Tk);
  MakeWindows(state);
  toolkit::FollowLookSize(state.Tk, [&state] { FitToScreen(state); });
  state.FileName = args.empty() ? std::string() : args[0];
  reading::TextSource source;
  if (ReadsStandardInput(args)) {
    if (reading::OpenStandardInput(source) != reading::OpenOutcome::Opened) FatalError(state, reading::kOpenError);
  } else {
    if (!FindFile(state)) return false;
    if (reading::OpenText(state.FileName, source) != reading::OpenOutcome::Opened)
      FatalError(state, reading::kOpenError);
  }
  state.StoreDirectory = StoreDirectoryFor(args);
  CreateStore(state);
  OpenPrinterChannel(state);
  LoadText(state, source);
  if (state.StartLine > 1 && state.LineCount > 0) {
    state.TopLine = std::min(state.StartLine, state.LineCount);
    RedrawText(state);
  }
  state.StartLine = 0;
  return true;
}

std::size_t RamBudgetFromEnvironment() {
  const char* value = std::getenv("TAVREX_RAM_BYTES");
  if (value == nullptr || *value == '\0') return 0;
  char* end = nullptr;
  const unsigned long long bytes = std::strtoull(value, &end, 10);
  // The whole value must be digits to its end: "4096" gives 4096, but "64k" stops at the "k" and
  // gives 0.
  return end != nullptr && *end == '\0' ? static_cast<std::size_t>(bytes) : 0;
}

platform::ProgramOutcome RunViewer(platform::Console& console, const std::vector<std::string>& args,
                                   std::size_t ramBudget, const std::string& charset, int startLine) {
  // A file size limit makes writes to the backing file fail, which the viewer
  // reports, instead of killing the process with the display taken.
  const platform::FileSizeLimitFails limitFails;
  toolkit::Toolkit tk(console);
  ViewerState state(tk);
  state.RamBudget = ramBudget;
  state.TextCharset = charset;
  // Clamped before narrowing to 16 bits: 70000 becomes 65535 instead of wrapping to 4464.
  state.StartLine = static_cast<std::uint16_t>(std::clamp(startLine, 0, 65535));
  try {
    // Two nested tries are needed: FatalError in the inner handler throws a ProgramEnd, which a
    // handler beside it would not catch.
    try {
      if (StartUp(state, args)) CommandLoop(state);
    } catch (const std::bad_alloc&) {
      // Memory that runs out is the viewer's failure of memory: a window or the store that cannot be made.
      FatalError(state, kDiskWriteProtected);
    }
  } catch (const platform::ProgramEnd& end) {
    // No ShutDown here, as the fatal error has already run it.
    return end.outcome;
  }
  // Reached after the command loop and also when StartUp returned false, so both end with exit
  // code 0.
  ShutDown(state);
  return {};
}

}  // namespace viewer
