// When a display that says the screen in words says it: once what was
// presented has stood still for a moment, so that the steps of an animation
// (a window growing or shrinking, a wipe) are no text of their own and keys
// typed in a burst are heard as the screen after them. Changes of colour
// alone (a blink, a twinkling logo) are not waited for.
#pragma once

#include <cstdint>

#include "platform/pc/video_memory.hpp"

namespace platform {

class ReadingPace {
 public:
  // How long the screen stands still before it is said.
  static constexpr std::uint64_t kStillMs = 100;

  ReadingPace(int rows, int columns) : said_(rows, columns), latest_(rows, columns) {}

  // Takes a present of video at ms.
  void Presented(const VideoMemory& video, std::uint64_t ms);
  // Milliseconds from ms until the screen presented last has stood still
  // long enough to be said (0: it has); -1 when nothing waits to be said.
  int MillisecondsToSay(std::uint64_t ms) const;
  // What was said last and what stands now, to be said once MillisecondsToSay is 0.
  const VideoMemory& Said() const { return said_; }
  const VideoMemory& Latest() const { return latest_; }
  // What stands now has been said.
  void MarkSaid();
  // Nothing has been said: what stands is said whole, at once.
  void Forget();

 private:
  VideoMemory said_;
  VideoMemory latest_;
  std::uint64_t changedMs_ = 0;
  bool pending_ = false;
};

}  // namespace platform
