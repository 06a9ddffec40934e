// The display a whole disk runs on in one process: a console, and what a
// window or a web page adds to one (a title, Ctrl-C that ends everything at
// once). When the display ends the program itself (a closed window, Ctrl-C
// in the intro, a terminating signal) it throws DisplayEnded through the
// session to its host, and what the session made is tidied away by
// unwinding.
#pragma once

#include <string>

#include "platform/pc/console.hpp"

namespace session {

class Display {
 public:
  virtual ~Display() = default;
  virtual platform::Console& Screen() = 0;
  // The title that names the disk and the program shown.
  virtual void SetTitle(const std::string& title) = 0;
  // true: Ctrl-C ends everything at once (as it stops the intro on a terminal).
  virtual void SetBreakEnds(bool ends) = 0;
};

}  // namespace session
