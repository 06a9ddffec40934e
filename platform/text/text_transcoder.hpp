// A text in another character set (latin1, cp1252, cp850, utf-8, any name
// iconv knows) turned into UTF-8 as it is read, so the line rules and the
// UTF-8 rule of disk texts take it from there. Streamed: a character cut off
// at the end of one piece is finished with the next; a byte that is no
// character of the set becomes "?", and so does a character cut off at the
// very end.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TextTranscoder {
 public:
  // The transcoder from charset; null when the system knows no set of that name.
  static std::unique_ptr<TextTranscoder> Open(const std::string& charset);
  ~TextTranscoder();
  TextTranscoder(const TextTranscoder&) = delete;
  TextTranscoder& operator=(const TextTranscoder&) = delete;

  // Bytes of UTF-8 out may take for in bytes: room enough for any set.
  static constexpr std::size_t RoomFor(std::size_t in) { return 4 * in + 16; }
  // Converts all of in (the end of the text when last) into out, which has
  // room for RoomFor(in.size()) bytes; returns the bytes written.
  std::size_t Convert(std::string_view in, bool last, char* out);

 private:
  explicit TextTranscoder(void* cd) : cd_(cd) {}
  void* cd_;          // iconv's descriptor
  std::string carry_;  // the start of a character the last piece cut off
};

}  // namespace platform
