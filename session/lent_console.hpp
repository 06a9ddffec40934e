// A console lent to one program of the disk while the next ones will use it
// too: everything is the owner's console, but giving it back only shows what
// stands (the display stays open for the next program) and there is no
// other program to hand it to for a while. So a program that releases its
// console at its end (the viewer, the menu) runs unchanged in one process.
#pragma once

#include "platform/pc/console.hpp"

namespace session {

class LentConsole final : public platform::Console {
 public:
  explicit LentConsole(platform::Console& owner) : owner_(owner) {}

  platform::VideoMemory& Video() override { return owner_.Video(); }
  void Present() override { owner_.Present(); }
  bool KeyWaiting() override { return owner_.KeyWaiting(); }
  std::optional<platform::KeyCode> TakeKey() override { return owner_.TakeKey(); }
  platform::KeyCode WaitKey() override { return owner_.WaitKey(); }
  bool WaitInput(int otherFd, int timeoutMs) override { return owner_.WaitInput(otherFd, timeoutMs); }
  void DiscardKeys() override { owner_.DiscardKeys(); }
  void Bell() override { owner_.Bell(); }
  bool Monochrome() const override { return owner_.Monochrome(); }
  platform::Clock& Time() override { return owner_.Time(); }
  int DisplayRows() const override { return owner_.DisplayRows(); }
  int DisplayColumns() const override { return owner_.DisplayColumns(); }
  bool RequestSize(int rows, int columns) override { return owner_.RequestSize(rows, columns); }
  void Release() override { owner_.Present(); }
  void Suspend() override {}
  void Resume() override {}

 private:
  platform::Console& owner_;
};

}  // namespace session
