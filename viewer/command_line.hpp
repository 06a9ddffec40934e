// tavrex's command line: [OPTIONS] [FILE [TEMP-PATH]]. A "?" anywhere in the
// first argument (or in FILE) asks for the usage text where no file of that
// name is found as the viewer finds files (a Linux name may hold a "?");
// with --utf8, --html or -c, FILE is always the file. -h or --help asks for
// the usage text with the options and keys; --version alone for the version.
// --utf8 and --html write FILE out instead of showing it, --png FILE [PNG]
// draws its first screen as a picture (an ANSI picture whole); --text
// takes an ANSI picture for a text, in the viewer and the text out; --plain
// shows FILE as plain lines (for a screen reader) instead of a screen; -c NAME (also
// -cNAME, --tekenset NAME, --tekenset=NAME) names the character set the
// texts are in. "--" ends the options, so a FILE may begin with "-"; "-"
// itself is standard input.
#pragma once

#include <string>
#include <vector>

namespace viewer {

enum class Action {
  View,     // show FILE (or ask for a name)
  Utf8,     // FILE on standard output in UTF-8
  Html,     // FILE on standard output as one web page
  Png,      // FILE's first screen (an ANSI picture whole) as a PNG: files[1], else standard output
  Usage,    // the two lines of the usage text
  Help,     // the usage text, the options and the keys
  Version,  // the version line
  Refused,  // a command line that cannot be followed: error says why
};

struct CommandLine {
  Action action = Action::View;
  std::string charset;             // -c; empty: the UTF-8 rule, else code page 437
  std::string fontFile;            // --font-file (with --html): the font's address; empty: embedded
  bool asText = false;             // --text: an ANSI picture's bytes, as any text's
  bool plain = false;              // --plain: the screen as plain lines
  std::vector<std::string> files;  // FILE and TEMP-PATH (for --png: FILE and PNG), as far as given
  std::string error;               // for Refused: one Dutch line
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace viewer
