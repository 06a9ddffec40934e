// tavrex: the magazine's text viewer. tavrex [OPTIONS] [FILE [TEMP-PATH]]
//
// A "?" anywhere in the first argument prints the usage text on standard
// output, -h or --help the usage text with the options and keys, before any
// terminal handling; --version alone prints the version. --utf8 FILE and
// --html FILE write the text out on standard output (in UTF-8, or as one
// web page) without a screen; --png FILE [PNG] draws an ANSI picture whole
// as a PNG (on standard output without PNG). An ANSI picture is shown in
// the art view (and written out in its colours) unless --text asks for its
// bytes.
// Otherwise the viewer takes the terminal's alternate screen (80 columns,
// all rows; at least 80 x 24, following the terminal when it is resized),
// shows FILE and gives the terminal back at the end. -c NAME names the character set the texts are in. FILE "-" reads
// standard input when it is not a terminal; the keys then come from the
// terminal itself. TEMP-PATH's directory part receives the line store's
// nameless backing file (default $TMPDIR, else /tmp). Exit code 0 after a
// normal end, 1 after a fatal error (whose text also goes to standard error)
// or a command line that cannot be followed.
//
// tavrex --window FILE (or any of the window's options first, before the
// viewer's own; see
// apps/window_choice.hpp) shows the file in a window of its own instead,
// pixel for pixel as a VGA screen (qel-window takes tavrex's place);
// closing the window ends the viewer with exit code 130, as Ctrl-C does a
// program; a font or display that fails: 2.
//
// Environment:
//   TAVREX_RAM_BYTES  bytes of memory for the line store's pages (default: half
//                     the memory available); a small value makes the store page
//                     through its backing file (used by tests and benchmarks).
//   TAVREX_PRINTER    where printed lines go (see viewer/printing.hpp).
//   NO_COLOR          set and not empty: the monochrome colour set.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <vector>

#include "apps/version.hpp"
#include "apps/window_choice.hpp"
#include "launcher/program_places.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/system/system_text.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "viewer/command_line.hpp"
#include "viewer/file_view.hpp"
#include "viewer/startup.hpp"
#include "viewer/text_export.hpp"
#include "viewer/text_input.hpp"
#include "viewer/texts.hpp"

namespace {

// tavrex --png: the picture is drawn by qel's site writer, which alone links
// libpng (and FreeType for the font), in tavrex's place.
int HandOverToPicture(const viewer::CommandLine& line, const apps::WindowRequest& request) {
  std::string missing;
  const auto places = launcher::FindPlaces(platform::ExecutableDirectory(), QEL_LIBEXEC_FROM_BIN, QEL_DISK_FROM_BIN, missing);
  if (!places || places->web.empty()) {
    std::fprintf(stderr, "tavrex: %s\n", viewer::kNoPictureWriter.data());
    return 1;
  }
  std::vector<std::string> words = {"qel-web", "--png-file"};
  if (!request.font.empty()) words.insert(words.end(), {"--font", request.font});
  words.push_back("--");
  words.insert(words.end(), line.files.begin(), line.files.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  execv(places->web.c_str(), argv.data());
  std::fprintf(stderr, "tavrex: %s: %s\n", places->web.c_str(), platform::ReasonText(errno).c_str());
  return 1;
}

// NO_COLOR set and not empty: the monochrome set, here for the page.
bool MonochromeAsked() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The window's options stand first; the viewer's own follow.
  apps::WindowRequest request;
  std::string wrong;
  if (!apps::TakeWindowOptions(args, request, wrong)) {
    std::fprintf(stderr, "tavrex: %s\n", wrong.c_str());
    return apps::kExitNoWindow;
  }
  const viewer::CommandLine line = viewer::ParseCommandLine(args);
  switch (line.action) {
    case viewer::Action::Version:
      std::fputs(apps::VersionLine("tavrex").c_str(), stdout);
      return 0;
    case viewer::Action::Usage:
      std::fputs(viewer::kUsageText.data(), stdout);
      return 0;
    case viewer::Action::Help:
      std::fputs(viewer::kUsageText.data(), stdout);
      std::fputs(viewer::kHelpText.data(), stdout);
      std::fputs(apps::kWindowHelp.data(), stdout);
      return 0;
    case viewer::Action::Refused:
      std::fprintf(stderr, "tavrex: %s\n", platform::Printable(line.error).c_str());
      return 1;
    case viewer::Action::Utf8:
    case viewer::Action::Html:
      return viewer::ExportText({line.action == viewer::Action::Html ? viewer::ExportForm::Html : viewer::ExportForm::Utf8,
                                 line.files[0], line.charset, MonochromeAsked(), line.asText},
                                STDOUT_FILENO);
    case viewer::Action::Png:
      return HandOverToPicture(line, request);
    case viewer::Action::View:
      break;
  }
  if (!line.charset.empty() && !viewer::CharsetKnown(line.charset)) {
    std::fprintf(stderr, "tavrex: %s: %s\n", viewer::kUnknownCharset.data(), platform::Printable(line.charset).c_str());
    return 1;
  }
  // A file size limit makes writes to the backing file fail, which the viewer
  // reports, instead of killing the process with the terminal in raw mode.
  std::signal(SIGXFSZ, SIG_IGN);
  if (request.window) {
    std::string missing;
    const auto places = launcher::FindPlaces(platform::ExecutableDirectory(), QEL_LIBEXEC_FROM_BIN, QEL_DISK_FROM_BIN, missing);
    apps::HandOverToWindow(places ? places->window : std::string(), "tavrex", request, args);
    return apps::kExitNoWindow;
  }
  platform::TerminalOptions options;
  options.mode = platform::ScreenMode::Alternate;
  options.rows = 0;
  options.columns = 80;
  options.minRows = 24;
  options.minColumns = 80;
  options.keysRaiseSignals = false;
  options.followResize = true;
  std::string error;
  auto console = platform::OpenTerminal(options, error);
  if (!console) {
    std::fprintf(stderr, "%s\n", viewer::kScreenError.data());
    if (!error.empty()) std::fprintf(stderr, "(%s)\n", error.c_str());
    return 1;
  }
  const platform::ProgramOutcome outcome =
      viewer::ViewFile(*console, {line.files, viewer::RamBudgetFromEnvironment(), line.charset, line.asText});
  // The fatal error's text, as it stood on the status line, stays below the given-back screen.
  return platform::ExitCodeAfter(outcome, "");
}
