// What tavrex shows a file in: an ANSI picture (art/art_file.hpp) in the
// art view, every other file, standard input and no file at all in the
// viewer; asked to, the viewer shows a picture's bytes as well. The file is
// found as the viewer finds it (a name that does not exist exactly is
// matched without regard to case).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/pc/console.hpp"
#include "platform/system/program_outcome.hpp"

namespace viewer {

// How tavrex is to show its file.
struct ViewRequest {
  std::vector<std::string> args;  // FILE and TEMP-PATH, as far as given
  std::size_t ramBudget = 0;      // the line store's pages (0: half the memory available)
  std::string charset;            // -c for a text; empty: the UTF-8 rule
  bool asText = false;            // --text: a picture's bytes in the viewer
  int startLine = 0;              // the text's line on the first text row (0: the first); a picture's top
};

// The art view or the viewer on an opened console; their outcome.
platform::ProgramOutcome ViewFile(platform::Console& console, const ViewRequest& request);

}  // namespace viewer
