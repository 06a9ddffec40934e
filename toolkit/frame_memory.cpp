// Frame memory by mmap; huge pages are asked for with madvise, which the
// kernel may refuse (they stay plain pages then). A page in the browser has
// no huge pages to give: every frame is mapped on its own there.
#include "toolkit/frame_memory.hpp"

#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {

namespace {

constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;
#if defined(MADV_HUGEPAGE) && !defined(__EMSCRIPTEN__)
constexpr bool kHugePages = true;
#else
constexpr bool kHugePages = false;
#endif

std::size_t RoundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

}  // namespace

FrameMemory::FrameMemory(std::size_t frameBytes)
    : frameBytes_(RoundUp(frameBytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)))) {}

FrameMemory::~FrameMemory() {
  for (const auto& [address, size] : maps_) munmap(address, size);
}

std::uint8_t* FrameMemory::Map(std::size_t size, std::size_t align) {
  // Mapped larger by the alignment, then the ends beyond the aligned part given back.
  const std::size_t extra = align > 1 ? align : 0;
  void* mapped = mmap(nullptr, size + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* start = static_cast<std::uint8_t*>(mapped);
  std::uint8_t* aligned = start;
  if (extra > 0) {
    aligned = reinterpret_cast<std::uint8_t*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), align));
    if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
    const std::size_t tail = static_cast<std::size_t>(start + size + extra - (aligned + size));
    if (tail > 0) munmap(aligned + size, tail);
  }
  try {
    maps_.emplace_back(aligned, size);
  } catch (...) {
    munmap(aligned, size);
    return nullptr;
  }
  return aligned;
}

std::uint8_t* FrameMemory::NewFrame(std::size_t later) {
  const std::size_t perBlock = kBlockBytes / frameBytes_;
  if (kHugePages && blockFrames_ == 0 && handedOut_ > 0 && perBlock > 1 && later + 1 >= perBlock) {
    block_ = Map(kBlockBytes, kBlockBytes);
    if (block_ != nullptr) {
#ifdef MADV_HUGEPAGE
      (void)madvise(block_, kBlockBytes, MADV_HUGEPAGE);
#endif
      blockFrames_ = perBlock;
    }
  }
  std::uint8_t* frame = nullptr;
  if (blockFrames_ > 0) {
    frame = block_;
    block_ += frameBytes_;
    --blockFrames_;
  } else {
    frame = Map(frameBytes_, 1);
  }
  if (frame != nullptr) ++handedOut_;
  return frame;
}

}  // namespace toolkit
