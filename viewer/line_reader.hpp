// Cuts a text file into lines as the viewer reads it, through an 8192-byte
// buffer filled with read(2): a carriage return ends a line and a line feed
// right after it belongs to that line end; any other line feed is a character
// of the line; byte 26 (Ctrl-Z) ends the text and nothing behind it is read;
// the physical end ends the last line; of a line only the first 255
// characters are kept, the rest of it is skipped with its line end.
#pragma once

#include <array>
#include <cstddef>

namespace viewer {

constexpr std::size_t kReadBufferSize = 8192;
constexpr std::size_t kLineReadLimit = 255;

class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // True when the text has ended (physical end, Ctrl-Z, or a read error).
  bool AtEnd();
  // Reads the next line's first 255 characters into line; returns their count.
  std::size_t ReadLine(std::array<char, kLineReadLimit>& line);
  // True once a read from the file has failed.
  bool Failed() const { return failed_; }

 private:
  // Refills the buffer when it is used up; false at the physical end or on error.
  bool Available();

  int fd_;
  std::array<char, kReadBufferSize> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace viewer
