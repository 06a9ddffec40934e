// The text's input: read(2) on the source, through the transcoder when a
// set was named. A read that brings only the start of a character reads on,
// so 0 always means the end.
#include "reading/text_input.hpp"

#include <algorithm>

#include "platform/system/fd_io.hpp"

namespace reading {

TextInput::TextInput(const TextSource& source, const std::string& charset)
    : fd_(source.fd), textBytes_(source.textBytes), charset_(charset),
      transcoder_(platform::TextTranscoder::Open(charset)) {}

ssize_t TextInput::ReadSource(char* buffer, std::size_t size) {
  if (textBytes_ >= 0) {
    const auto end = static_cast<std::uint64_t>(textBytes_);
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, end - std::min(sourceBytes_, end)));
  }
  const ssize_t n = size == 0 ? 0 : platform::ReadSome(fd_, buffer, size);
  if (n > 0) sourceBytes_ += static_cast<std::uint64_t>(n);
  return n;
}

ssize_t TextInput::Read(char* buffer, std::size_t size) {
  if (!transcoder_) return ReadSource(buffer, size);
  // Raw bytes so few that what they become fits the buffer.
  std::size_t want = raw_.size();
  while (want > 1 && platform::TextTranscoder::RoomFor(want) > size) want /= 2;
  for (;;) {
    if (ended_) return 0;
    const ssize_t n = ReadSource(raw_.data(), want);
    if (n < 0) return -1;
    ended_ = n == 0;
    const std::size_t made = transcoder_->Convert({raw_.data(), static_cast<std::size_t>(n)}, ended_, buffer);
    if (made > 0) return static_cast<ssize_t>(made);
  }
}

bool CharsetKnown(const std::string& charset) { return platform::TextTranscoder::Open(charset) != nullptr; }

}  // namespace reading
