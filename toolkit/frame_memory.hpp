// Memory for the frames of a virtual array, straight from the system and so
// already zero (a new page needs no clearing). Where a whole block of 2 MiB
// will be used it comes as one block that the kernel may back with a huge
// page: a 64000-line store then takes a few page faults instead of
// thousands. The first frame comes on its own, so a short text takes no
// more than it needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace toolkit {

class FrameMemory {
 public:
  explicit FrameMemory(std::size_t frameBytes);
  ~FrameMemory();
  FrameMemory(const FrameMemory&) = delete;
  FrameMemory& operator=(const FrameMemory&) = delete;

  // Zeroed memory for one more frame, when at most `later` more will be
  // asked for after it; null when the system has none. Valid until the
  // FrameMemory ends.
  std::uint8_t* NewFrame(std::size_t later);

 private:
  // size bytes mapped at a multiple of align; null when the system has none.
  std::uint8_t* Map(std::size_t size, std::size_t align);

  std::size_t frameBytes_;  // a frame's bytes, rounded up to whole memory pages
  std::size_t handedOut_ = 0;
  std::uint8_t* block_ = nullptr;  // the frames of a block not handed out yet
  std::size_t blockFrames_ = 0;
  std::vector<std::pair<void*, std::size_t>> maps_;
};

}  // namespace toolkit
