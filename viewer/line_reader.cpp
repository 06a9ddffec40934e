// The line reader: one pass over the buffer per line, copying at most 255
// characters and skipping the rest up to the line end.
#include "viewer/line_reader.hpp"

#include <algorithm>
#include <cstring>

#include "platform/fd_io.hpp"

namespace viewer {

namespace {
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfText = 26;

// The first byte c in [from, limit), or limit.
const char* FindByte(const char* from, const char* limit, char c) {
  const void* hit = std::memchr(from, c, static_cast<std::size_t>(limit - from));
  return hit != nullptr ? static_cast<const char*>(hit) : limit;
}
}  // namespace

bool LineReader::Available() {
  if (pos_ < end_) return true;
  if (ended_) return false;
  const ssize_t n = platform::ReadSome(fd_, buffer_.data(), buffer_.size());
  if (n <= 0) {
    failed_ = n < 0;
    ended_ = true;
    return false;
  }
  pos_ = 0;
  end_ = static_cast<std::size_t>(n);
  return true;
}

bool LineReader::AtEnd() {
  if (!Available()) return true;
  if (buffer_[pos_] == kEndOfText) {
    ended_ = true;
    end_ = pos_;
    return true;
  }
  return false;
}

std::size_t LineReader::ReadLine(std::array<char, kLineReadLimit>& line) {
  std::size_t length = 0;
  while (Available()) {
    const char* from = buffer_.data() + pos_;
    const char* limit = buffer_.data() + end_;
    // The line end, then a Ctrl-Z before it (two vectorised scans beat one
    // byte loop).
    const char* stop = FindByte(from, limit, kCarriageReturn);
    stop = FindByte(from, stop, kEndOfText);
    const std::size_t take = std::min<std::size_t>(stop - from, kLineReadLimit - length);
    std::memcpy(line.data() + length, from, take);
    length += take;
    pos_ = static_cast<std::size_t>(stop - buffer_.data());
    if (stop == limit) continue;
    if (*stop == kEndOfText) break;  // left in place: AtEnd sees it
    ++pos_;                          // the carriage return
    if (Available() && buffer_[pos_] == kLineFeed) ++pos_;
    break;
  }
  return length;
}

}  // namespace viewer
