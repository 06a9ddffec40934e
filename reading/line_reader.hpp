// Cuts a text into lines as the viewer reads it, through an 8192-byte buffer
// filled by its input (read(2) on a descriptor, or a conversion in front of
// it): a line ends at a carriage return, at a line feed, or at the pair CR LF
// (one end); byte 26 (Ctrl-Z) ends the text and nothing behind it is read;
// the physical end ends the last line. A line comes whole in pieces (for the
// text out), or as its first 512 bytes (enough for 128 characters of UTF-8)
// with the rest skipped up to its end (for the store); blanks skipped there
// lie beyond the 128 columns a line keeps, so only something else makes the
// line count as cut. Before every read the reader asks whether it may go on,
// so the one who loads can listen to the keyboard and stop it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sys/types.h>
#include <string_view>

namespace reading {

constexpr std::size_t kReadBufferSize = 8192;
constexpr std::size_t kLineReadLimit = 512;

// Fills buffer with up to size bytes: how many, 0 at the end, -1 on an error.
using ReadInput = std::function<ssize_t(char* buffer, std::size_t size)>;

class LineReader {
 public:
  // mayRead is asked before each read; false stops the reading there.
  LineReader(int fd, std::function<bool()> mayRead);
  LineReader(ReadInput input, std::function<bool()> mayRead)
      : input_(std::move(input)), mayRead_(std::move(mayRead)) {}

  // True when the text has ended (physical end, Ctrl-Z, a read error, or a stop).
  bool AtEnd();
  // Reads the next line: its first 512 bytes, and whether anything but
  // blanks (spaces, tabs) was skipped behind them.
  std::string_view ReadLine(bool& truncated);
  // The next piece of the current line, valid until the next call: its bytes
  // up to its end or to the end of the buffer. lineEnded: the line ends
  // behind this piece (its end taken); else it goes on in the next piece.
  std::string_view ReadPiece(bool& lineEnded);
  // True once a read from the file has failed.
  bool Failed() const { return failed_; }
  // True once mayRead said no: the text was not read to its end.
  bool Stopped() const { return stopped_; }
  // Bytes taken from the text so far (up to a Ctrl-Z, not beyond it).
  std::uint64_t Consumed() const { return before_ + pos_; }

 private:
  // Refills the buffer when it is used up; false at the end, on error or a stop.
  bool Available();
  // The position of the next CR or LF at or after pos_, or end_ when there is none.
  std::size_t NextLineEnd();

  ReadInput input_;
  std::function<bool()> mayRead_;
  std::array<char, kReadBufferSize> buffer_;
  std::array<char, kLineReadLimit> line_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t nextCr_ = 0;  // cached scans of this buffer: valid while at or after pos_
  std::size_t nextLf_ = 0;
  std::uint64_t before_ = 0;  // bytes of the buffers used up before this one
  bool ended_ = false;
  bool failed_ = false;
  bool stopped_ = false;
  bool skipLf_ = false;  // a CR ended the last buffer: a LF opening the next one belongs to it
};

}  // namespace reading
