// The output buffer and the UTF-8 form of the text out.
#include "text_out/text_out.hpp"

#include <cerrno>

#include "platform/system/fd_io.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/utf8.hpp"

namespace text_out {

namespace {

// A threshold, not a cap: Append adds a whole piece before comparing, so the buffer can pass this
// by one piece's length.
constexpr std::size_t kFlushAt = 64 * 1024;

class Utf8Out final : public TextOut {
 public:
  explicit Utf8Out(OutputBuffer& out) : out_(out) {}
  void Begin(std::string_view) override {}
  void Chars(std::string_view cp437, const bool* pictures) override {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
      if (const std::size_t run = PlainRun(cp437.substr(i)); run > 0) {
        out_.Append(cp437.substr(i, run));
        // One less than the run, since the loop's ++i adds the last step: for "Regel 1\r" the run
        // is 7, i becomes 6 and the next round meets the CR.
        i += run - 1;
        continue;
      }
      const auto byte = static_cast<unsigned char>(cp437[i]);
      const bool tab = byte == '\t' && (pictures == nullptr || !pictures[i]);
      out_.Append(tab ? std::string_view("\t") : platform::TextOutForm(byte));
    }
  }
  void EndLine() override { out_.Append("\n"); }
  void End() override {}

 protected:
  void Wide(std::string_view character) override { out_.Append(character); }

 private:
  OutputBuffer& out_;
};

// C1 controls: U+0080 to U+009F.
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kPastC1 = 0xA0;

}  // namespace

void TextOut::Utf8Chars(std::string_view utf8) {
  while (!utf8.empty()) {
    std::size_t ascii = 0;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    if (ascii > 0) {
      Chars(utf8.substr(0, ascii), nullptr);
      utf8.remove_prefix(ascii);
      continue;
    }
    const platform::Utf8Char c = platform::DecodeUtf8(utf8);
    if (c.status != platform::Utf8Status::Ok) {
      // Only one byte is given up, so decoding resumes at the very next one and a valid character
      // after a broken sequence is kept.
      Chars(utf8.substr(0, 1), nullptr);
      utf8.remove_prefix(1);
      continue;
    }
    Wide(c.ch >= kFirstC1 && c.ch < kPastC1 ? std::string_view("?") : utf8.substr(0, c.length));
    utf8.remove_prefix(c.length);
  }
}

// Bytes from 0x80 up end the run whether char is signed (negative, below 0x20) or unsigned (above
// 0x7E).
std::size_t PlainRun(std::string_view bytes, std::string_view stops) {
  std::size_t n = 0;
  while (n < bytes.size() && bytes[n] >= 0x20 && bytes[n] < 0x7F && stops.find(bytes[n]) == std::string_view::npos) ++n;
  return n;
}

// The remainder below kFlushAt goes out only by a last Flush from the caller; no destructor writes
// it.
void OutputBuffer::Append(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushAt) Flush();
}

bool OutputBuffer::Flush() {
  if (error_ == 0 && !buffer_.empty() && !platform::WriteFully(fd_, buffer_.data(), buffer_.size())) {
    // Zero means no failure here, so a failed write that left errno at 0 is kept as EIO.
    error_ = errno != 0 ? errno : EIO;
  }
  // Emptied after a failure too, so later output is dropped instead of piling up.
  buffer_.clear();
  return error_ == 0;
}

std::unique_ptr<TextOut> MakeUtf8Out(OutputBuffer& out) { return std::make_unique<Utf8Out>(out); }

}  // namespace text_out
