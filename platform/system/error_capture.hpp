// What a program writes on standard error, kept in memory (an anonymous
// memory file, which never fills up) instead of shown: a child's, whose
// caller shows its first line itself, and this process's own while a window
// stands that no terminal shows it beside.
#pragma once

#include <string>

namespace platform {

// A memory file for a child's standard error; -1 when none can be made.
int OpenErrorMemory();

// The first line written in the memory file fd (at most 512 bytes read),
// without its line end; empty when nothing was written.
std::string FirstLineOf(int fd);

// Standard error of this process goes to a memory file while the object
// lives; the descriptor is given back as it was at its end.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // All written so far (its first 64 KiB).
  std::string Text();

 private:
  int saved_ = -1;
  int memory_ = -1;
};

}  // namespace platform
