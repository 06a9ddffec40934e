// tavrex: the magazine's text viewer. tavrex [OPTIONS] [FILE [TEMP-PATH]]
//
// A "?" anywhere in the first argument prints the usage text on standard
// output, -h or --help the usage text with the options and keys, before any
// terminal handling; --version alone prints the version. --utf8 FILE and
// --html FILE write the text out on standard output (in UTF-8, or as one
// web page) without a screen; --png FILE [PNG] draws its first screen as a
// PNG picture, an ANSI picture whole (on standard output without PNG). An
// ANSI picture is shown in the art view (and written out in its colours)
// unless --text asks for its bytes. Otherwise the viewer takes the
// terminal's alternate screen (80 columns, all rows; at least 80 x 24,
// following the terminal when it is resized), shows FILE and gives the
// terminal back at the end; --plain (or QEL_PLAIN set and not empty)
// writes the screen as plain lines instead, for a screen reader
// (hosts/program_terminal.hpp). -c NAME names the character set the texts
// are in. FILE "-" reads standard input when it is not a terminal; the keys
// then come from the terminal itself. TEMP-PATH's directory part receives the line store's
// nameless backing file (default $TMPDIR, else /tmp). Exit code 0 after a
// normal end, 1 after a fatal error (whose text also goes to standard error)
// or a command line that cannot be followed.
//
// tavrex --window FILE (or any of the window's options first, before the
// viewer's own; see
// hosts/window_choice.hpp) shows the file in a window of its own instead,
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
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/version.hpp"
#include "hosts/picture_hand_over.hpp"
#include "hosts/program_places.hpp"
#include "hosts/program_terminal.hpp"
#include "hosts/screen_options.hpp"
#include "hosts/terminal_pictures_choice.hpp"
#include "hosts/window_choice.hpp"
#include "platform/pc/no_color.hpp"
#include "platform/system/program_outcome.hpp"
#include "platform/system/system_text.hpp"
#include "reading/text_input.hpp"
#include "reading/texts.hpp"
#include "text_out/text_export.hpp"
#include "viewer/command_line.hpp"
#include "viewer/file_view.hpp"
#include "viewer/startup.hpp"
#include "viewer/texts.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The window's options stand first; the viewer's own follow.
  hosts::WindowRequest request;
  std::string wrong;
  if (!hosts::TakeWindowOptions(args, request, wrong)) {
    std::fprintf(stderr, "tavrex: %s\n", wrong.c_str());
    return hosts::kExitNoWindow;
  }
  hosts::ApplyTerminalOptions(request);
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
      std::fputs(hosts::kWindowHelp.data(), stdout);
      return 0;
    case viewer::Action::Refused:
      std::fprintf(stderr, "tavrex: %s\n", platform::Printable(line.error).c_str());
      return 1;
    case viewer::Action::Utf8:
    case viewer::Action::Html:
      return text_out::ExportText(
          {line.action == viewer::Action::Html ? text_out::ExportForm::Html : text_out::ExportForm::Utf8, line.files[0],
           line.charset, platform::NoColorAsked(), line.asText, line.fontFile},
          STDOUT_FILENO);
    case viewer::Action::Png:
      return hosts::HandOverToPictureWriter(line.charset, request.font, line.files, line.asText);
    case viewer::Action::View:
      break;
  }
  if (!line.charset.empty() && !reading::CharsetKnown(line.charset)) {
    std::fprintf(stderr, "tavrex: %s: %s\n", reading::kUnknownCharset.data(),
                 platform::Printable(line.charset).c_str());
    return 1;
  }
  // --plain, or QEL_PLAIN where no picture is asked for.
  const bool picture = request.window || request.pictures == hosts::WindowRequest::Pictures::Pixels;
  if (line.plain && picture) {
    std::fprintf(stderr,
                 "tavrex: --plain schrijft de tekst als gewone regels op de terminal, niet in een venster of als beeld\n");
    return 1;
  }
  const bool plain = line.plain || (!picture && hosts::PlainLinesWanted());
  if (request.window) {
    hosts::HandOverToWindow(hosts::FindWindowProgram(), "tavrex", request, args);
    return hosts::kExitNoWindow;
  }
  if (!plain) {
    // The PC's pixels where the terminal draws pictures, through the window
    // program; plain lines never ask the terminal anything.
    const std::string window = hosts::FindWindowProgram();
    std::string notPossible;
    if (hosts::PixelsInTerminal(request, window.empty(), notPossible)) {
      hosts::HandOverToWindow(window, "tavrex", request, args);
      return hosts::kExitNoWindow;
    }
    if (!notPossible.empty()) {
      std::fprintf(stderr, "tavrex: %s\n", notPossible.c_str());
      return hosts::kExitNoWindow;
    }
  }
  std::string error;
  auto console = hosts::OpenProgramTerminal(hosts::kViewerScreen, plain, error);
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
