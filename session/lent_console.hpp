// A console lent to one program of the disk while the next ones will use it
// too: while the handle lives, giving the console back only shows what
// stands (the display stays open for the next program) and there is no
// other program to hand it to for a while (Console::Lend). So a program that
// releases its console at its end (the viewer, the menu) runs unchanged in
// one process.
#pragma once

#include "platform/pc/console.hpp"

namespace session {

class LentConsole {
 public:
  explicit LentConsole(platform::Console& owner) : console_(owner) { console_.Lend(); }
  ~LentConsole() { console_.TakeBack(); }
  LentConsole(const LentConsole&) = delete;
  LentConsole& operator=(const LentConsole&) = delete;

  // The console the program is given.
  operator platform::Console&() { return console_; }
  platform::Console* operator->() { return &console_; }

 private:
  platform::Console& console_;
};

}  // namespace session
