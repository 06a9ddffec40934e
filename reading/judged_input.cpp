// The text out's input: passing, deciding, then replaying and live.
#include "reading/judged_input.hpp"

#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/system/fd_io.hpp"
#include "toolkit/private_file.hpp"

namespace reading {

namespace {

constexpr char kEndOfText = 26;

// The bytes before a Ctrl-Z (all of them when there is none); ended tells whether there is one.
std::size_t BeforeEnd(const char* bytes, std::size_t size, bool& ended) {
  const void* z = std::memchr(bytes, kEndOfText, size);
  ended = z != nullptr;
  return ended ? static_cast<std::size_t>(static_cast<const char*>(z) - bytes) : size;
}

}  // namespace

JudgedInput::JudgedInput(TextInput& input, const TextSource& source, std::string spoolDirectory)
    : input_(input),
      source_(source),
      spoolDirectory_(std::move(spoolDirectory)),
      phase_(input.Transcoded() ? Phase::Live : Phase::Passing),
      coding_(input.Transcoded() ? TextCoding::Utf8 : TextCoding::Cp437),
      nextAtStart_(input.Transcoded()) {}

JudgedInput::~JudgedInput() {
  if (spool_ >= 0) close(spool_);
}

ssize_t JudgedInput::Read(char* buffer, std::size_t size) {
  lastAtStart_ = false;
  if (phase_ == Phase::Replaying) return Replay(buffer, size);
  const std::uint64_t before = input_.SourceBytes();
  const ssize_t n = input_.Read(buffer, size);
  if (n <= 0 || phase_ == Phase::Live) {
    lastCoding_ = coding_;
    lastAtStart_ = n > 0 && nextAtStart_;
    nextAtStart_ = nextAtStart_ && n <= 0;
    return n;
  }
  // Passing: the bytes up to the first one above 127, unless Ctrl-Z ends the text before it.
  const auto length = static_cast<std::size_t>(n);
  const std::size_t k = platform::FirstHighByte({buffer, length});
  lastCoding_ = TextCoding::Cp437;
  bool ended = false;
  BeforeEnd(buffer, k, ended);
  if (k == length || ended) return n;
  if (!Decide(buffer + k, length - k, before + k)) return -1;
  if (k > 0) return static_cast<ssize_t>(k);
  return Read(buffer, size);
}

bool JudgedInput::Decide(const char* held, std::size_t size, std::uint64_t offset) {
  const bool stream = source_.isStream;
  if (stream && (spool_ = toolkit::OpenNamelessFile(spoolDirectory_)) < 0) return false;
  bool ended = false;
  judge_.Feed({held, BeforeEnd(held, size, ended)});
  if (stream && !Keep(held, size)) return false;
  std::array<char, 8192> more;
  while (!ended && judge_.Kind(false) != platform::Utf8Kind::NotUtf8) {
    const ssize_t n = input_.Read(more.data(), more.size());
    if (n < 0) return false;
    ended = n == 0;
    const auto length = static_cast<std::size_t>(n);
    if (!ended) judge_.Feed({more.data(), BeforeEnd(more.data(), length, ended)});
    if (stream && !Keep(more.data(), length)) return false;
  }
  // ended: the text's end (or Ctrl-Z) was reached, where a character still cut off is a fault.
  coding_ = judge_.Kind(ended) == platform::Utf8Kind::Utf8 ? TextCoding::Utf8 : TextCoding::Cp437;
  nextAtStart_ = offset == 0;
  if (stream) {
    phase_ = Phase::Replaying;
    return true;
  }
  // A regular file is read again from the first byte above 127.
  phase_ = Phase::Live;
  return lseek(source_.fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

bool JudgedInput::Keep(const char* bytes, std::size_t size) {
  if (!platform::WriteFully(spool_, bytes, size)) return false;
  kept_ += size;
  return true;
}

ssize_t JudgedInput::Replay(char* buffer, std::size_t size) {
  const std::uint64_t left = kept_ - replayed_;
  if (left == 0) {
    close(spool_);
    spool_ = -1;
    phase_ = Phase::Live;
    return Read(buffer, size);
  }
  const std::size_t n = left < size ? static_cast<std::size_t>(left) : size;
  if (!platform::ReadFullyAt(spool_, buffer, n, static_cast<off_t>(replayed_))) return -1;
  lastCoding_ = coding_;
  lastAtStart_ = nextAtStart_ && replayed_ == 0;
  replayed_ += n;
  return static_cast<ssize_t>(n);
}

}  // namespace reading
