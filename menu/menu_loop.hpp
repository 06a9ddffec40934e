// The menu from start to end: the window grows, the list waits for keys, an
// article opens in the viewer with the display given to it meanwhile, and
// the menu comes back as it was when the viewer ends. The screen follows the
// display's rows (the shared look's limits and notice).
#pragma once

#include <string>

#include "menu/menu_state.hpp"
#include "platform/pc/console.hpp"
#include "toolkit/toolkit.hpp"

namespace menu {

// How showing an article went.
struct ReadOutcome {
  bool found = true;      // false: no viewer to show it with
  bool started = true;    // false: the viewer could not be started
  int exitCode = 0;       // the viewer's exit code
  std::string errorLine;  // the first line the viewer wrote on standard error
  int signal = 0;         // a terminating signal that reached the menu meanwhile; the menu ends by it
};

// What shows an article: the real one runs tavrex (tavrex_reader.hpp), a
// test's own records the calls.
class ArticleReader {
 public:
  virtual ~ArticleReader() = default;
  // Shows the file at path; the display is the reader's meanwhile.
  virtual ReadOutcome Read(const std::string& path) = 0;
};

// Runs the menu on tk (its settings and colours are set here) until Esc or
// q, or a read that a terminating signal reached; the window is closed at
// the end, leaving a blank screen with the cursor at the top left. Returns
// that signal (the caller ends by it once the display is given back), or 0.
// state.articles and state.heading are filled in by the caller.
int RunMenu(toolkit::Toolkit& tk, MenuState& state, ArticleReader& reader);

// The menu of the disk in the current folder (its articles and heading read
// there) on console, released at the end: what qel-menu and the disk in one
// process run. Returns the terminating signal as RunMenu does.
int RunMenuHere(platform::Console& console, ArticleReader& reader);

// The notice (code page 437) for an outcome; empty when all went well.
std::string NoticeFor(const ReadOutcome& outcome);

}  // namespace menu
