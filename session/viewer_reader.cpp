// The viewer in-process: the same arguments as tavrex gets from the menu on
// a terminal, the same memory budget, the same notice from its errors (the
// outcome's explanation, the line tavrex writes on standard error).
#include "session/viewer_reader.hpp"

#include "menu/tavrex_reader.hpp"
#include "session/lent_console.hpp"
#include "viewer/file_view.hpp"
#include "viewer/startup.hpp"

namespace session {

menu::ReadOutcome ViewerReader::Read(const std::string& path) {
  // The viewer names its file after it (and the next one it opens).
  display_.SetTitle(viewerTitle_);
  LentConsole console(display_.Screen());
  menu::ReadOutcome outcome;
  viewer::ViewRequest request;
  request.args = {menu::ViewerArgument(path)};
  request.ramBudget = viewer::RamBudgetFromEnvironment();
  request.startLine = nextLine_;
  nextLine_ = 0;
  outcome.viewer = viewer::ViewFile(console, request);
  display_.SetTitle(menuTitle_);
  return outcome;
}

}  // namespace session
