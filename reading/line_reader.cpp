// The line reader: one pass over the buffer per line. The next carriage
// return and the next line feed are each found once with memchr and kept
// until the reading passes them, so a file of either line end is scanned
// once; Ctrl-Z is looked for only inside the line.
#include "reading/line_reader.hpp"

#include <algorithm>
#include <cstring>

#include "platform/system/fd_io.hpp"

namespace reading {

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

LineReader::LineReader(int fd, std::function<bool()> mayRead)
    : input_([fd](char* buffer, std::size_t size) { return platform::ReadSome(fd, buffer, size); }),
      mayRead_(std::move(mayRead)) {}

bool LineReader::Available() {
  while (pos_ >= end_) {
    if (ended_) return false;
    if (mayRead_ && !mayRead_()) {
      stopped_ = true;
      ended_ = true;
      return false;
    }
    const ssize_t n = input_(buffer_.data(), buffer_.size());
    if (n <= 0) {
      failed_ = n < 0;
      ended_ = true;
      return false;
    }
    before_ += end_;
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    nextCr_ = nextLf_ = kUnknown;
    if (skipLf_ && buffer_[0] == kLineFeed) pos_ = 1;
    skipLf_ = false;
  }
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

std::string_view LineReader::ReadPiece(bool& lineEnded) {
  lineEnded = true;
  if (!Available()) return {};
  const std::size_t from = pos_;
  const std::size_t lineEnd = NextLineEnd();
  const void* z = std::memchr(buffer_.data() + from, kEndOfText, lineEnd - from);
  const std::size_t stop = z != nullptr ? static_cast<std::size_t>(static_cast<const char*>(z) - buffer_.data()) : lineEnd;
  const std::string_view piece(buffer_.data() + from, stop - from);
  pos_ = stop;
  if (stop == end_) {
    lineEnded = false;  // the line goes on in the next buffer, or the text ends there
  } else if (buffer_[stop] != kEndOfText) {  // Ctrl-Z stays in place: AtEnd sees it
    const bool carriageReturn = buffer_[stop] == kCarriageReturn;
    ++pos_;
    if (carriageReturn && pos_ == end_) {
      skipLf_ = true;  // its LF, if any, opens the next buffer
    } else if (carriageReturn && buffer_[pos_] == kLineFeed) {
      ++pos_;
    }
  }
  return piece;
}

std::string_view LineReader::ReadLine(bool& truncated) {
  std::size_t length = 0;
  truncated = false;
  for (bool ended = false; !ended;) {
    const std::string_view piece = ReadPiece(ended);
    const std::size_t take = std::min(piece.size(), kLineReadLimit - length);
    if (take > 0) std::memcpy(line_.data() + length, piece.data(), take);
    length += take;
    if (!truncated && piece.size() > take) truncated = !OnlyBlanks(piece.data() + take, piece.size() - take);
  }
  return {line_.data(), length};
}

}  // namespace reading
