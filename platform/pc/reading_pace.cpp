// The pace of reading: the last present's characters and hints held
// against the one before; a change starts the moment of standing still anew.
#include "platform/pc/reading_pace.hpp"

#include <algorithm>

namespace platform {

namespace {

bool SameCharacters(const VideoMemory& a, const VideoMemory& b) {
  if (a.Rows() != b.Rows() || a.Columns() != b.Columns() || !(a.Reading() == b.Reading())) return false;
  return std::equal(a.AllCells().begin(), a.AllCells().end(), b.AllCells().begin(),
                    [](const Cell& x, const Cell& y) { return x.ch == y.ch; });
}

}  // namespace

void ReadingPace::Presented(const VideoMemory& video, std::uint64_t ms) {
  const bool changed = !SameCharacters(video, latest_);
  latest_ = video;
  if (!changed) return;
  changedMs_ = ms;
  pending_ = true;
}

int ReadingPace::MillisecondsToSay(std::uint64_t ms) const {
  if (!pending_) return -1;
  const std::uint64_t due = changedMs_ + kStillMs;
  return due > ms ? static_cast<int>(due - ms) : 0;
}

void ReadingPace::Forget() {
  said_ = VideoMemory(said_.Rows(), said_.Columns());
  changedMs_ = 0;
  pending_ = true;
}

void ReadingPace::MarkSaid() {
  said_ = latest_;
  pending_ = false;
}

}  // namespace platform
