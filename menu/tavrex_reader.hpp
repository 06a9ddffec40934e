// Showing an article with tavrex: found beside qel-menu, else along PATH
// (platform FindProgram), started with posix_spawn
// and an argument vector (the article's path alone), on the terminal the
// menu has given up meanwhile. Terminating signals that reach the menu while
// tavrex runs are passed on to it; the menu ends by them once tavrex has.
// What tavrex writes on standard error is kept (in memory, not on the
// screen) and its first line becomes the menu's notice.
#pragma once

#include <string>

#include "menu/menu_loop.hpp"

namespace menu {

class TavrexReader final : public ArticleReader {
 public:
  ReadOutcome Read(const std::string& path) override;
};

// The article's path as the viewer's argument: one that starts with "-"
// gets "./" before it, so it never reads as an option or standard input.
std::string ViewerArgument(const std::string& path);

}  // namespace menu
