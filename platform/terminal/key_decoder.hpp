// Decodes terminal input into PC key codes. Pure: it is fed bytes and told
// the time, so the lone-Esc delay is tested without a clock.
//
// Escape sequences are matched first against the terminal's own key strings
// (from terminfo), then parsed as CSI (ESC [ params final) or SS3 (ESC O x) in
// the xterm, tmux/screen, rxvt and linux console forms, modifiers included;
// the keys and their forms with Shift, Ctrl and Alt are the tables of
// key_sequences.hpp. Esc followed within the delay by another key is that
// key with Alt, as terminals send Alt (Alt-x is Esc x, rxvt's Alt-Up Esc and
// Up), but an Esc followed by another Esc is the Esc key: two Escs typed
// ahead are two key presses; a lone Esc is the Esc key once the delay has passed. Unknown and
// cut-off sequences are dropped whole. Other bytes are control keys or
// characters of the terminal's character set, which become their
// code-page-437 byte; characters without one and bytes that are no
// character are dropped.
//
// The same bytes give the same keys however they are cut into reads, as long
// as no pause reaches the delay: each key is judged by its own first 32
// bytes at most (anything longer is garbage, dropped as it comes), and a
// terminal string that is the start of a longer one waits for the delay
// before it counts.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pc/key_codes.hpp"
#include "platform/terminal/key_sequences.hpp"
#include "platform/text/charset.hpp"

namespace platform {

// How long a lone Esc (or a cut-off sequence) waits for more bytes.
constexpr std::uint64_t kEscapeDelayMs = 25;

class KeyDecoder {
 public:
  // terminalKeys: the terminal's key strings; only those starting with Esc are
  // used. charset: the set typed characters arrive in.
  explicit KeyDecoder(std::vector<KeyString> terminalKeys = {}, Charset charset = Charset());

  // Adds bytes that arrived at nowMs and decodes what is complete.
  void Feed(std::string_view bytes, std::uint64_t nowMs);
  // Settles an incomplete sequence once kEscapeDelayMs passed since its last
  // byte: a terminal string that could have gone on is its key, a lone Esc
  // the Esc key, two Escs two Esc keys, Esc with one byte that could have
  // begun a sequence ("[", "O") that byte's Alt key; anything else is dropped.
  void Tick(std::uint64_t nowMs);

  bool HasKey() const { return !keys_.empty(); }
  // The oldest decoded key, removed; nothing when none is decoded.
  std::optional<KeyCode> Take();
  // True while bytes of an incomplete sequence wait.
  bool Pending() const { return !buffer_.empty(); }
  // Forgets every decoded key and every waiting byte.
  void Clear();
  // When Tick settles the pending bytes (valid while Pending()).
  std::uint64_t DeadlineMs() const { return lastByteMs_ + kEscapeDelayMs; }

 private:
  // The outcome of looking at the buffer from some position.
  struct Step {
    size_t consumed = 0;  // 0: incomplete, wait for more bytes
    std::optional<KeyCode> key;
  };
  // Each Decode function looks at the start of input, a key's bytes and
  // perhaps what follows them: at most the first 32 bytes of the buffer.
  void Decode();
  void Settle();
  Step DecodeKey(std::string_view input) const;
  Step DecodeEscape(std::string_view input) const;
  Step DecodeSequence(std::string_view input) const;
  Step DecodeCsi(std::string_view input) const;
  Step DecodeSs3(std::string_view input) const;
  Step DecodeAltByte(std::string_view input) const;
  Step DecodeCharacter(std::string_view input) const;

  std::vector<KeyString> terminalKeys_;
  Charset charset_;
  std::string buffer_;
  std::deque<KeyCode> keys_;
  std::uint64_t lastByteMs_ = 0;
  bool skipping_ = false;  // inside a sequence too long to keep
  bool settling_ = false;  // within Tick: no more bytes come for the key in front
};

// The key code of a single byte below 128 (Enter, Backspace, Ctrl-C ...).
KeyCode KeyOfByte(unsigned char byte);

}  // namespace platform
