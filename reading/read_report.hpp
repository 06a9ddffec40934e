// How reading a text went, for the notice after it: lines cut at 128
// characters, lines beyond 64000 left out, the reading stopped by a key.
// The viewer shows the notice in its status line, the site on the article's
// page.
#pragma once

#include <string>

namespace reading {

struct LoadReport {
  int cutLines = 0;      // lines that lost characters beyond 128
  bool leftOut = false;  // the text went on beyond line 64000
  bool stopped = false;  // Esc or Ctrl-C stopped the reading
};

// The notice after a load; empty when all was read whole.
std::string LoadNotice(const LoadReport& report);

}  // namespace reading
