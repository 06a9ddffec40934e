// The menu's call of the viewer inside the same process: the viewer runs on
// the lent console with a state record of its own for each article (so it
// runs again and again, also after a fatal error), and its run's outcome is
// the read's, a fatal error's text the menu's notice. The title names the
// article while it is shown.
#pragma once

#include <string>

#include "menu/menu_loop.hpp"
#include "session/display.hpp"

namespace session {

class ViewerReader final : public menu::ArticleReader {
 public:
  // menuTitle is put back when the viewer ends; viewerTitle comes before the article's name.
  ViewerReader(Display& display, std::string menuTitle, std::string viewerTitle)
      : display_(display), menuTitle_(std::move(menuTitle)), viewerTitle_(std::move(viewerTitle)) {}
  menu::ReadOutcome Read(const std::string& path) override;
  // The next article read opens at this line (a permalink); once.
  void OpenNextAt(int line) { nextLine_ = line; }

 private:
  int nextLine_ = 0;
  Display& display_;
  std::string menuTitle_;
  std::string viewerTitle_;
};

}  // namespace session
