// The plain terminal's text: the screen said as plain lines one after the
// other, the form terminal screen readers and braille displays follow best.
// Each time the screen has stood still, what came new (screen_reading.hpp)
// is written below what was written before:
// - the frame rows' fields that changed (a title above the text, the
//   status below it), each row as one short line: "Regel: 24 - 46";
// - the text that came new, a line a row of a box;
// - a message or question as a line left open with the cursor behind it,
//   typing echoed into it (backspace erases), and ended with the answer
//   typed when the message goes.
// The bytes are the text in the terminal's character set with line feeds
// and backspaces only: no cursor addressing, no screen of its own.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/key_codes.hpp"
#include "platform/pc/video_memory.hpp"
#include "platform/text/charset.hpp"

namespace platform {

class PlainLines {
 public:
  // Lines in charset (UTF-8 unless told).
  explicit PlainLines(const Charset& charset = Charset());

  // The bytes that write what came new on now since said; lastKey: the
  // last key typed since the previous call, if any.
  std::string Next(const VideoMemory& said, const VideoMemory& now, std::optional<KeyCode> lastKey);
  // The bytes that end an open line (at the end, or before another program writes).
  std::string Close();
  // Everything is written anew next time (another program wrote meanwhile).
  void Forget();

 private:
  std::string CloseMessage(std::optional<KeyCode> lastKey);
  std::string FrameLines(const VideoMemory& now, bool above);
  // Code-page-437 text in the terminal's set.
  std::string Encoded(std::string_view cp437) const;

  GlyphForms forms_;
  std::string message_;  // the message line as written so far, while it is open
  bool messageOpen_ = false;
  std::map<int, std::vector<std::string>> frame_;  // each frame row's fields as written last
};

}  // namespace platform
