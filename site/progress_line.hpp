// The progress of a collection's build on a terminal: one line on standard
// error, written again as each disk is done (a bar, the disks done of all,
// the rate, the time left); cleared before a message and at the end. Off
// when standard error is no terminal: then only the summary is told.
#pragma once

#include <chrono>
#include <cstddef>

namespace site {

class ProgressLine {
 public:
  ProgressLine(std::size_t total, bool shown);
  void Step();
  // Clears the line (before a message; the next step draws it again).
  void Clear();
  void Done() { Clear(); }

 private:
  void Draw();

  std::size_t total_;
  std::size_t done_ = 0;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace site
