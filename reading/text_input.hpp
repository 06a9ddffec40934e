// The bytes of an opened text as the line reader takes them: as they are, or
// turned into UTF-8 from the character set the user named (-c), so that a
// text in any set goes through the same line rules; none of a SAUCE block.
// Counts the bytes taken from the source, which a stream's Bytes field shows.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/text_transcoder.hpp"
#include "reading/text_source.hpp"

namespace reading {

class TextInput {
 public:
  // The input of source (which stays the caller's); charset empty: the bytes as they are.
  TextInput(const TextSource& source, const std::string& charset);

  // False when charset names no set the system knows.
  bool Usable() const { return charset_.empty() || transcoder_ != nullptr; }
  // True when the bytes are turned into UTF-8 (a set was named).
  bool Transcoded() const { return transcoder_ != nullptr; }
  // Fills buffer with up to size bytes (at least 64): how many, 0 at the end, -1 on an error.
  ssize_t Read(char* buffer, std::size_t size);
  // Bytes taken from the source so far.
  std::uint64_t SourceBytes() const { return sourceBytes_; }

 private:
  // Up to size bytes from the source, none beyond its text.
  ssize_t ReadSource(char* buffer, std::size_t size);

  int fd_;
  long textBytes_;  // the source's textBytes: -1, or where its text ends
  std::string charset_;
  std::unique_ptr<platform::TextTranscoder> transcoder_;
  std::array<char, 2048> raw_;
  std::uint64_t sourceBytes_ = 0;
  bool ended_ = false;
};

// True when the system knows a character set of that name.
bool CharsetKnown(const std::string& charset);

}  // namespace reading
