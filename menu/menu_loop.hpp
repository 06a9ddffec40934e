// The menu from start to end: the window grows, the list waits for keys, an
// article opens in the viewer with the display given to it meanwhile, and
// the menu comes back as it was when the viewer ends. The screen follows the
// display's rows (the shared look's limits and notice).
#pragma once

#include <string>

#include "menu/menu_state.hpp"
#include "platform/pc/console.hpp"
#include "platform/system/program_outcome.hpp"
#include "toolkit/toolkit.hpp"

namespace menu {

// How showing an article went.
struct ReadOutcome {
  bool found = true;    // false: no viewer to show it with
  bool started = true;  // false: the viewer could not be started
  // How the viewer's run ended: its exit code and explanation (a viewer run
  // as a program explains itself in the first line of its standard error),
  // and a terminating signal that reached the menu meanwhile (the menu ends by it).
  platform::ProgramOutcome viewer;
  std::string notice;   // code page 437: a notice of the reader's own, shown as it stands (not the viewer's)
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
// the menu's outcome: exit code 0, with that signal (the caller ends by it
// once the display is given back). state.articles and state.heading are
// filled in by the caller.
platform::ProgramOutcome RunMenu(toolkit::Toolkit& tk, MenuState& state, ArticleReader& reader);

// The menu of the disk in the current folder (its articles and heading read
// there) on console, released at the end: what qel-menu and the disk in one
// process run. openFirst names an article (its path on the disk, without
// regard to case) opened as soon as the menu stands (a permalink); one the
// disk lacks gives the menu with its notice. Returns the menu's outcome as
// RunMenu does.
platform::ProgramOutcome RunMenuHere(platform::Console& console, ArticleReader& reader,
                                     const std::string& openFirst = {});

// The notice (code page 437) for an outcome; empty when all went well.
std::string NoticeFor(const ReadOutcome& outcome);

}  // namespace menu
