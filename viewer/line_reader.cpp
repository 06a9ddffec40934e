// The line reader: one pass over the buffer per line. The next carriage
// return and the next line feed are each found once with memchr and kept
// until the reading passes them, so a file of either line end is scanned
// once; Ctrl-Z is looked for only inside the line.
#include "viewer/line_reader.hpp"

#include <algorithm>
#include <cstring>

#include "platform/system/fd_io.hpp"

namespace viewer {

namespace {
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfText = 26;
constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

bool OnlyBlanks(const char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != ' ' && bytes[i] != '\t') return false;
  }
  return true;
}
}  // namespace

bool LineReader::Available() {
  if (pos_ < end_) return true;
  if (ended_) return false;
  if (mayRead_ && !mayRead_()) {
    stopped_ = true;
    ended_ = true;
    return false;
  }
  const ssize_t n = platform::ReadSome(fd_, buffer_.data(), buffer_.size());
  if (n <= 0) {
    failed_ = n < 0;
    ended_ = true;
    return false;
  }
  before_ += end_;
  pos_ = 0;
  end_ = static_cast<std::size_t>(n);
  nextCr_ = nextLf_ = kUnknown;
  return true;
}

std::size_t LineReader::NextLineEnd() {
  auto find = [&](std::size_t& cached, char c) {
    if (cached == kUnknown || cached < pos_) {
      const void* hit = std::memchr(buffer_.data() + pos_, c, end_ - pos_);
      cached = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - buffer_.data()) : end_;
    }
    return cached;
  };
  return std::min(find(nextCr_, kCarriageReturn), find(nextLf_, kLineFeed));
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

std::string_view LineReader::ReadLine(bool& truncated) {
  std::size_t length = 0;
  truncated = false;
  while (Available()) {
    const std::size_t from = pos_;
    const std::size_t lineEnd = NextLineEnd();
    const void* z = std::memchr(buffer_.data() + from, kEndOfText, lineEnd - from);
    const std::size_t stop = z != nullptr ? static_cast<std::size_t>(static_cast<const char*>(z) - buffer_.data()) : lineEnd;
    const std::size_t take = std::min(stop - from, kLineReadLimit - length);
    std::memcpy(line_.data() + length, buffer_.data() + from, take);
    length += take;
    if (!truncated) truncated = !OnlyBlanks(buffer_.data() + from + take, stop - from - take);
    pos_ = stop;
    if (stop == end_) continue;                 // the line goes on in the next buffer
    if (buffer_[stop] == kEndOfText) break;     // left in place: AtEnd sees it
    const bool carriageReturn = buffer_[stop] == kCarriageReturn;
    ++pos_;
    if (carriageReturn && Available() && buffer_[pos_] == kLineFeed) ++pos_;
    break;
  }
  return {line_.data(), length};
}

}  // namespace viewer
