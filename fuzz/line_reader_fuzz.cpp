// The viewer's lines of any text against a plain reference: a line ends at
// CR, LF or CR LF, Ctrl-Z ends the text, tabs stand every 8 columns, 128
// characters are kept, and a line counts as cut when anything but blanks lay
// beyond them. The text comes through a pipe in reads of sizes drawn from the
// input, and the reading may be stopped before some read: then the lines are
// those of the bytes delivered until then. Input: one byte for the read
// sizes, one for the stop, then the text.
#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "platform/system/fd_io.hpp"
#include "reading/line_coding.hpp"
#include "reading/line_reader.hpp"

namespace {

constexpr std::size_t kColumns = 128;

struct Line {
  std::string chars;
  bool cut = false;
  bool operator==(const Line&) const = default;
};

// The reference: the whole text split and laid out, each rule written plainly.
std::vector<Line> ReferenceLines(std::string_view text) {
  text = text.substr(0, text.find('\x1a'));
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view raw = text.substr(0, end);
    std::string columns;
    for (const char c : raw) {
      if (c == '\t') {
        columns.append(8 - columns.size() % 8, ' ');
      } else {
        columns.push_back(c);
      }
    }
    Line line{columns.substr(0, kColumns), false};
    if (columns.size() > kColumns) line.cut = columns.find_first_not_of(' ', kColumns) != std::string::npos;
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (pair ? 2 : 1));
  }
  return lines;
}

// Feeds the pipe one chunk before each read, as asked; closes it at the end.
class Feeder {
 public:
  Feeder(std::string_view text, int writeFd, unsigned sizes, unsigned stopBefore)
      : text_(text), writeFd_(writeFd), random_(sizes + 1), stopBefore_(stopBefore) {
    static constexpr std::size_t kLargest[] = {1, 2, 3, 7, 64, 511, 4096, reading::kReadBufferSize};
    largest_ = kLargest[sizes % 8];
  }
  ~Feeder() { CloseWriter(); }

  bool MayRead() {
    if (++reads_ == stopBefore_) return false;
    if (delivered_ == text_.size()) {
      CloseWriter();  // the next read sees the end
      return true;
    }
    const std::size_t size = 1 + random_() % std::min(largest_, text_.size() - delivered_);
    fuzz::Expect(platform::WriteFully(writeFd_, text_.data() + delivered_, size), "the pipe took no chunk");
    delivered_ += size;
    return true;
  }
  std::string_view Delivered() const { return text_.substr(0, delivered_); }

 private:
  void CloseWriter() {
    if (writeFd_ >= 0) close(writeFd_);
    writeFd_ = -1;
  }

  std::string_view text_;
  int writeFd_;
  std::minstd_rand random_;
  std::size_t largest_ = 1;
  unsigned stopBefore_;  // 0: never
  unsigned reads_ = 0;
  std::size_t delivered_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const unsigned sizes = input.Byte();
  const unsigned stopBefore = input.Byte() % 16;
  const std::string_view text = input.Rest();
  int fds[2];
  fuzz::Expect(pipe2(fds, O_CLOEXEC) == 0, "no pipe");

  std::vector<Line> lines;
  bool stopped = false;
  std::uint64_t consumed = 0;
  std::string delivered;
  {
    Feeder feeder(text, fds[1], sizes, stopBefore);
    reading::LineReader reader(fds[0], [&] { return feeder.MayRead(); });
    while (!reader.AtEnd()) {
      bool truncated = false;
      const std::string_view raw = reader.ReadLine(truncated);
      reading::StoredLine stored;
      const bool cut = reading::MakeStoredLine(raw, truncated, stored);
      lines.push_back({std::string(stored.View()), cut});
    }
    fuzz::Expect(!reader.Failed(), "a read from the pipe failed");
    stopped = reader.Stopped();
    consumed = reader.Consumed();
    delivered = feeder.Delivered();
  }
  close(fds[0]);

  fuzz::Expect(!stopped || stopBefore != 0, "stopped without being asked to");
  fuzz::Expect(stopped || delivered.size() == text.size() || delivered.find('\x1a') != std::string::npos,
               "the text was not read to its end");
  const std::vector<Line> want = ReferenceLines(delivered);
  std::string story = "text " + fuzz::Shown(delivered) + (stopped ? " (stopped)" : "");
  fuzz::Expect(lines.size() == want.size(),
               story + ": " + std::to_string(lines.size()) + " lines, not " + std::to_string(want.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    fuzz::Expect(lines[i].chars == want[i].chars, story + ": line " + std::to_string(i + 1) + " reads " +
                                                      fuzz::Shown(lines[i].chars) + ", not " + fuzz::Shown(want[i].chars));
    fuzz::Expect(lines[i].cut == want[i].cut, story + ": line " + std::to_string(i + 1) + " counts as cut: " +
                                                  std::to_string(lines[i].cut));
  }
  const std::size_t endOfText = std::min(delivered.find('\x1a'), delivered.size());
  fuzz::Expect(consumed == endOfText, story + ": " + std::to_string(consumed) + " bytes taken, not " +
                                          std::to_string(endOfText));
  return 0;
}
