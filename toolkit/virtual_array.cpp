// The virtual array: elements packed into pages of about 64 KiB (an element
// never straddles two pages). Page p lives at offset p * page bytes of the
// backing file. Up to the frame limit, pages are held in memory frames; when
// all frames are taken, the least recently used one is written back (if
// changed) and reused. A page never written out reads as zeros without a
// system call. The last page touched is remembered, so reading or writing
// near it costs a bounds check and a copy.
//
// A failed write-back leaves the frame and its page as they were: the data
// stays in memory and the call reports the error, nothing is lost silently.
// A frame whose page was given up for a read that then failed holds no page
// at all; it is the first one taken for the next page.
#include "toolkit/virtual_array.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "platform/system/fd_io.hpp"
#include "toolkit/frame_memory.hpp"
#include "toolkit/private_file.hpp"

namespace toolkit {

namespace {

constexpr std::size_t kPageTarget = 64 * 1024;
constexpr std::size_t kNoPage = std::numeric_limits<std::size_t>::max();

}  // namespace

struct VirtualArray::State {
  struct Frame {
    std::uint8_t* data = nullptr;  // in memory
    std::size_t page = kNoPage;
    bool dirty = false;
    bool fresh = true;       // never held a page: all zeros, as the system gave it
    std::uint64_t used = 0;  // last use, for least-recently-used replacement
  };

  bool alive = false;
  int error = kArrayOk;
  std::uint32_t rows = 0, columns = 0;
  std::size_t elementSize = 0;
  std::uint64_t count = 0;      // rows * columns
  std::size_t perPage = 0;      // elements per page
  std::size_t pageBytes = 0;
  std::size_t pages = 0;
  int fd = -1;
  ArrayTransfers transfers;

  std::vector<std::int32_t> frameOfPage;  // -1: not in memory
  std::vector<std::uint8_t> onDisk;       // page has been written to the file
  std::unique_ptr<FrameMemory> memory;  // where the frames' bytes are
  std::vector<Frame> frames;
  std::size_t frameLimit = 1;
  std::uint64_t clock = 0;

  std::size_t lastPage = kNoPage;
  Frame* lastFrame = nullptr;
};

namespace {

using State = VirtualArray::State;

void Fail(VirtualArray& array, int code) { array.state->error = code; }

State& EnsureState(VirtualArray& array) {
  if (!array.state) array.state = std::make_unique<State>();
  return *array.state;
}

std::size_t PageLength(const State& s, std::size_t page) {
  const std::uint64_t first = static_cast<std::uint64_t>(page) * s.perPage;
  const std::uint64_t n = std::min<std::uint64_t>(s.perPage, s.count - first);
  return static_cast<std::size_t>(n) * s.elementSize;
}

off_t PageOffset(const State& s, std::size_t page) {
  return static_cast<off_t>(page) * static_cast<off_t>(s.pageBytes);
}

bool WriteBack(State& s, State::Frame& frame) {
  if (!frame.dirty) return true;
  if (!s.transfers.Write(s.fd, frame.data, PageLength(s, frame.page), PageOffset(s, frame.page))) {
    return false;
  }
  s.onDisk[frame.page] = 1;
  frame.dirty = false;
  return true;
}

// A frame to load a page into: a new one while under the limit, else the
// least recently used one, written back first. Null with an error code set.
State::Frame* FreeFrame(VirtualArray& array) {
  State& s = *array.state;
  if (s.frames.size() < s.frameLimit) {
    // Zeroed memory from the system: a new page is written into it as it stands.
    try {
      if (!s.memory) s.memory = std::make_unique<FrameMemory>(s.pageBytes);
      State::Frame frame;
      frame.data = s.memory->NewFrame(s.frameLimit - s.frames.size() - 1);
      if (frame.data == nullptr) throw std::bad_alloc();
      s.frames.push_back(frame);
      s.lastFrame = nullptr;  // the vector may have moved its frames
      s.lastPage = kNoPage;
      return &s.frames.back();
    } catch (const std::bad_alloc&) {
      if (s.frames.empty()) {
        Fail(array, kArrayOutOfMemory);
        return nullptr;
      }
      s.frameLimit = s.frames.size();  // make do with the frames there are
    }
  }
  // A frame without a page first (its read failed), else the least recently used.
  State::Frame* victim = &s.frames[0];
  for (State::Frame& frame : s.frames) {
    if (frame.page == kNoPage) return &frame;
    if (frame.used < victim->used) victim = &frame;
  }
  if (!WriteBack(s, *victim)) {
    Fail(array, kArrayCannotWrite);
    return nullptr;
  }
  s.frameOfPage[victim->page] = -1;
  victim->page = kNoPage;
  if (s.lastFrame == victim) {
    s.lastFrame = nullptr;
    s.lastPage = kNoPage;
  }
  return victim;
}

// The frame holding page, brought into memory if needed; null on failure.
State::Frame* PageFrame(VirtualArray& array, std::size_t page) {
  State& s = *array.state;
  if (page == s.lastPage) return s.lastFrame;
  State::Frame* frame = nullptr;
  if (s.frameOfPage[page] >= 0) {
    frame = &s.frames[static_cast<std::size_t>(s.frameOfPage[page])];
  } else {
    frame = FreeFrame(array);
    if (frame == nullptr) return nullptr;
    if (!s.onDisk[page]) {
      if (!frame->fresh) std::memset(frame->data, 0, s.pageBytes);
    } else if (!s.transfers.Read(s.fd, frame->data, PageLength(s, page), PageOffset(s, page))) {
      Fail(array, kArrayCannotRead);
      return nullptr;
    }
    frame->page = page;
    frame->dirty = false;
    frame->fresh = false;
    s.frameOfPage[page] = static_cast<std::int32_t>(frame - s.frames.data());
  }
  frame->used = ++s.clock;
  s.lastPage = page;
  s.lastFrame = frame;
  return frame;
}

// The address of element (row, column) in memory; null with an error code set.
std::uint8_t* ElementAddress(VirtualArray& array, std::uint32_t row, std::uint32_t column,
                             bool forWrite) {
  State& s = EnsureState(array);
  if (!s.alive) {
    Fail(array, kArrayNotCreated);
    return nullptr;
  }
  if (row >= s.rows || column >= s.columns) {
    Fail(array, kArrayBadIndex);
    return nullptr;
  }
  const std::uint64_t index = static_cast<std::uint64_t>(row) * s.columns + column;
  const auto page = static_cast<std::size_t>(index / s.perPage);
  State::Frame* frame = PageFrame(array, page);
  if (frame == nullptr) return nullptr;
  if (forWrite) frame->dirty = true;
  return frame->data + static_cast<std::size_t>(index % s.perPage) * s.elementSize;
}

// Page geometry and frame limit; false when the sizes cannot be represented.
bool Plan(State& s, std::size_t ramBytes) {
  s.count = static_cast<std::uint64_t>(s.rows) * s.columns;
  s.perPage = std::max<std::size_t>(1, kPageTarget / s.elementSize);
  if (s.elementSize > std::numeric_limits<std::size_t>::max() / s.perPage) return false;
  s.pageBytes = s.perPage * s.elementSize;
  const std::uint64_t pages = (s.count + s.perPage - 1) / s.perPage;
  if (pages > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
  if (pages > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) / s.pageBytes) {
    return false;
  }
  s.pages = static_cast<std::size_t>(pages);
  std::size_t budget = ramBytes;
  if (const std::size_t available = AvailableMemoryBytes(); available > 0) {
    budget = std::min(budget, available / 10 * 9);
  }
  s.frameLimit = std::clamp<std::size_t>(budget / s.pageBytes, 1, s.pages);
  return true;
}

}  // namespace

VirtualArray::VirtualArray() = default;

VirtualArray::~VirtualArray() {
  if (state && state->alive) ArrayDispose(*this);
}

bool ArrayCreate(VirtualArray& array, std::uint32_t rows, std::uint32_t columns,
                 std::size_t elementSize, const std::string& directory, std::size_t ramBytes) {
  if (array.state && array.state->alive) ArrayDispose(array);
  array.state = std::make_unique<State>();
  State& s = *array.state;
  s.rows = rows;
  s.columns = columns;
  s.elementSize = elementSize;
  s.transfers = {platform::ReadFullyAt, platform::WriteFullyAt};
  if (rows == 0 || columns == 0 || elementSize == 0 || !Plan(s, ramBytes)) {
    Fail(array, kArrayCannotCreate);
    return false;
  }
  try {
    s.frameOfPage.assign(s.pages, -1);
    s.onDisk.assign(s.pages, 0);
    s.frames.reserve(s.frameLimit);
  } catch (const std::bad_alloc&) {
    Fail(array, kArrayOutOfMemory);
    return false;
  }
  s.fd = OpenNamelessFile(directory);
  if (s.fd < 0) {
    Fail(array, kArrayCannotCreate);
    return false;
  }
  s.alive = true;
  return true;
}

void ArrayGet(VirtualArray& array, std::uint32_t row, std::uint32_t column, void* buffer) {
  if (const std::uint8_t* element = ElementAddress(array, row, column, false)) {
    std::memcpy(buffer, element, array.state->elementSize);
  }
}

void ArrayPut(VirtualArray& array, std::uint32_t row, std::uint32_t column, const void* buffer) {
  if (std::uint8_t* element = ElementAddress(array, row, column, true)) {
    std::memcpy(element, buffer, array.state->elementSize);
  }
}

void ArrayDispose(VirtualArray& array) {
  if (!array.state || !array.state->alive) return;
  State& s = *array.state;
  s.alive = false;
  close(s.fd);  // the nameless file goes with its last descriptor
  s.fd = -1;
  s.frames.clear();
  s.frames.shrink_to_fit();
  s.memory.reset();
  s.frameOfPage = {};
  s.onDisk = {};
  s.lastFrame = nullptr;
  s.lastPage = kNoPage;
}

void ArraySetTransfers(VirtualArray& array, ArrayTransfers transfers) {
  if (!array.state) return;
  if (transfers.Read) array.state->transfers.Read = std::move(transfers.Read);
  if (transfers.Write) array.state->transfers.Write = std::move(transfers.Write);
}

int ArrayBackingFd(const VirtualArray& array) { return array.state ? array.state->fd : -1; }

int ArrayErrorCode(VirtualArray& array) {
  if (!array.state) return kArrayOk;
  const int code = array.state->error;
  array.state->error = kArrayOk;
  return code;
}

// The kernel's report is read with read(2) and looked through by hand: a
// stream would bring the whole locale machinery along (into the web
// player's bytes too) for one number.
std::size_t AvailableMemoryBytes(const std::string& meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  std::string report(16 * 1024, '\0');
  const int fd = open(meminfo.c_str(), O_RDONLY | O_CLOEXEC);
  const ssize_t n = fd >= 0 ? platform::ReadFully(fd, report.data(), report.size()) : -1;
  if (fd >= 0) close(fd);
  report.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (std::size_t line = 0; line < report.size();) {
    if (report.compare(line, kKey.size(), kKey) == 0) {
      const unsigned long long kilobytes = std::strtoull(report.c_str() + line + kKey.size(), nullptr, 10);
      return static_cast<std::size_t>(kilobytes) * 1024;
    }
    const std::size_t end = report.find('\n', line);
    if (end == std::string::npos) break;
    line = end + 1;
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) : 0;
}

std::size_t DefaultRamBudget(const std::string& meminfo) { return AvailableMemoryBytes(meminfo) / 2; }

}  // namespace toolkit
