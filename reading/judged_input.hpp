// A text's input for the text out, which must know the UTF-8 rule's answer
// for the whole text before it writes a character beyond ASCII, yet reads in
// constant memory. Bytes before the first byte above 127 go out at once (the
// same either way); from there the text is read on, without being given out,
// until the rule is decided (a byte that cannot be UTF-8, or the text's end
// or Ctrl-Z), and then given again from that byte: a regular file is read
// there again, a stream's bytes are kept meanwhile in a nameless file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/text/text_decoding.hpp"
#include "reading/text_input.hpp"
#include "reading/text_source.hpp"

namespace reading {

// What the bytes of a read are.
enum class TextCoding {
  Cp437,  // code page 437 as they are (also bytes below 128 before the rule is known)
  Utf8,   // UTF-8, to be decoded
};

class JudgedInput {
 public:
  // input reads source; a transcoded input is UTF-8 from the start. A
  // stream's bytes are kept, while the rule is open, in spoolDirectory.
  JudgedInput(TextInput& input, const TextSource& source, std::string spoolDirectory);
  ~JudgedInput();
  JudgedInput(const JudgedInput&) = delete;
  JudgedInput& operator=(const JudgedInput&) = delete;

  // As TextInput::Read; each read's bytes are of one coding.
  ssize_t Read(char* buffer, std::size_t size);
  // The coding of the bytes of the last read.
  TextCoding Coding() const { return lastCoding_; }
  // True when the last read begins the decoded text (where a byte order mark is left out).
  bool AtTextStart() const { return lastAtStart_; }

 private:
  enum class Phase {
    Passing,    // no byte above 127 yet: bytes go out as they come
    Replaying,  // the rule decided: a stream's kept bytes go out again
    Live,       // bytes go out as they come, in the coding decided
  };
  // Reads on from the first byte above 127 (held, size bytes, at offset of
  // the source) until the rule is decided; false when reading or keeping failed.
  bool Decide(const char* held, std::size_t size, std::uint64_t offset);
  bool Keep(const char* bytes, std::size_t size);
  ssize_t Replay(char* buffer, std::size_t size);

  TextInput& input_;
  const TextSource& source_;
  std::string spoolDirectory_;
  Phase phase_;
  TextCoding coding_;  // of the bytes from the first byte above 127 on
  TextCoding lastCoding_ = TextCoding::Cp437;
  bool lastAtStart_ = false;
  bool nextAtStart_;  // the next read of the coding decided begins the text
  platform::Utf8Judge judge_;
  int spool_ = -1;              // a stream's bytes read while the rule was open
  std::uint64_t kept_ = 0;      // bytes in the spool
  std::uint64_t replayed_ = 0;  // of them given out again
};

}  // namespace reading
