// The plain lines: frame rows above the text, the text, frame rows below
// it, then the message; an open message line follows typing at its end
// and is ended before anything else is written.
#include "platform/terminal/plain_lines.hpp"

#include "platform/pc/screen_reading.hpp"

namespace platform {

namespace {

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line.append(", ");
    line.append(field);
  }
  return line;
}

// A key that types a character the screen did not show (the answer to a
// question: the viewer keeps its letter off the screen).
std::optional<char> TypedCharacter(std::optional<KeyCode> key) {
  if (!key) return std::nullopt;
  const std::uint8_t ch = KeyChar(*key);
  if (ch < 0x20 || ch == 0x7F) return std::nullopt;
  return static_cast<char>(ch);
}

}  // namespace

PlainLines::PlainLines(const Charset& charset) : forms_(TerminalGlyphForms(charset, "")) {}

std::string PlainLines::Encoded(std::string_view cp437) const {
  std::string out;
  for (const char c : cp437) out += forms_[static_cast<unsigned char>(c)].bytes;
  return out;
}

std::string PlainLines::Next(const VideoMemory& said, const VideoMemory& now, std::optional<KeyCode> lastKey) {
  std::string out;
  const std::string message = MessageText(now);
  if (messageOpen_ && message != message_) {
    if (OnlyTypedInto(message_, message)) {
      if (message.size() > message_.size()) {
        out += Encoded(std::string_view(message).substr(message_.size()));
      } else {
        for (std::size_t i = message.size(); i < message_.size(); ++i) out += "\b \b";
      }
      message_ = message;
    } else {
      // A key shown by what follows (typed into a field anew) is no answer to write.
      const bool shown = !message.empty() && lastKey && message.back() == static_cast<char>(KeyChar(*lastKey));
      out += CloseMessage(shown ? std::nullopt : lastKey);
    }
  }
  std::string lines = FrameLines(now, true);
  for (const std::string& line : NewTextLines(said, now)) lines += Encoded(line) + "\n";
  lines += FrameLines(now, false);
  if (!lines.empty() && messageOpen_) out += CloseMessage(std::nullopt);
  out += lines;
  if (!messageOpen_ && !message.empty() && message != MessageText(said)) {
    out += Encoded(message);
    message_ = message;
    messageOpen_ = true;
  }
  return out;
}

std::string PlainLines::CloseMessage(std::optional<KeyCode> lastKey) {
  std::string out;
  const std::optional<char> answer = TypedCharacter(lastKey);
  if (answer && (message_.empty() || message_.back() != *answer)) {
    out.push_back(' ');
    out.append(Encoded(std::string(1, *answer)));
  }
  messageOpen_ = false;
  message_.clear();
  return out + "\n";
}

std::string PlainLines::FrameLines(const VideoMemory& now, bool above) {
  std::string out;
  for (const FrameRow& row : FrameRows(now)) {
    if (row.aboveText != above) continue;
    std::vector<std::string>& written = frame_[row.row];
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      if (written.size() != row.fields.size() || written[i] != row.fields[i]) changed.push_back(row.fields[i]);
    }
    written = row.fields;
    if (!changed.empty()) out += Encoded(Joined(changed)) + "\n";
  }
  return out;
}

std::string PlainLines::Close() { return messageOpen_ ? CloseMessage(std::nullopt) : std::string(); }

void PlainLines::Forget() {
  message_.clear();
  messageOpen_ = false;
  frame_.clear();
}

}  // namespace platform
