// The key decoder: a byte buffer consumed one key (or one dropped unit) at a
// time from the front; an incomplete unit stays until more bytes or the delay.
// Every key and form is looked up in key_sequences.hpp.
#include "platform/terminal/key_decoder.hpp"

#include <algorithm>

#include "platform/terminal/key_sequences.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

namespace {

constexpr char kEsc = '\x1b';
constexpr size_t kMaxSequence = 32;  // longer "sequences" are garbage

template <size_t N>
const SequenceKey* Lookup(const std::array<SequenceKey, N>& table, int code) {
  for (const SequenceKey& entry : table) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

// The modifiers of xterm's parameter (1 + bits); none for an absent or odd one.
int ModifierBits(int parameter) { return parameter > 1 ? (parameter - 1) & 0xF : 0; }

// The key of a complete CSI sequence: its parameters (-1 for empty) and final byte.
std::optional<KeyCode> CsiKey(const std::vector<int>& params, unsigned char finalByte) {
  const int number = params[0] < 0 ? 1 : params[0];
  int modifiers = params.size() > 1 ? ModifierBits(params[1]) : 0;
  const SequenceKey* entry = nullptr;
  if (finalByte == '~' || finalByte == '^' || finalByte == '$' || finalByte == '@') {
    entry = Lookup(kTildeKeys, number);
    // rxvt's suffixes: Shift, Ctrl, both
    if (finalByte == '$' || finalByte == '@') modifiers |= kModShift;
    if (finalByte == '^' || finalByte == '@') modifiers |= kModCtrl;
  } else if (number == 1) {  // ESC [ A, or ESC [ 1 ; modifier A
    entry = Lookup(kLetterKeys, finalByte);
    if (entry == nullptr) entry = Lookup(kCsiOnlyKeys, finalByte);
  }
  if (entry == nullptr) return std::nullopt;
  return WithModifiers(entry->key, modifiers | entry->modifiers);
}

// What Esc and one more byte ("[" or "O") are when nothing follows within the delay.
std::optional<KeyCode> AltOfLoneByte(unsigned char byte) {
  if (const std::uint8_t scan = AltScanOfChar(byte)) return ExtendedKey(scan);
  return std::nullopt;
}

}  // namespace

KeyCode KeyOfByte(unsigned char byte) {
  switch (byte) {
    case 0: return ExtendedKey(3);  // Ctrl-@, as the PC gave it; never the break code
    case 3: return kKeyBreak;
    case 127: return kKeyBackspace;
    default: return byte;
  }
}

KeyDecoder::KeyDecoder(std::vector<KeyString> terminalKeys, Charset charset) : charset_(std::move(charset)) {
  for (KeyString& entry : terminalKeys) {
    if (entry.bytes.size() >= 2 && entry.bytes[0] == kEsc) terminalKeys_.push_back(std::move(entry));
  }
  // The longest string wins when one is a prefix of another.
  std::stable_sort(terminalKeys_.begin(), terminalKeys_.end(),
                   [](const KeyString& a, const KeyString& b) { return a.bytes.size() > b.bytes.size(); });
}

void KeyDecoder::Feed(std::string_view bytes, std::uint64_t nowMs) {
  Tick(nowMs);
  if (bytes.empty()) return;
  buffer_.append(bytes);
  lastByteMs_ = nowMs;
  Decode();
}

void KeyDecoder::Tick(std::uint64_t nowMs) {
  if (nowMs < DeadlineMs()) return;
  skipping_ = false;
  while (!buffer_.empty()) {
    Settle();
    Decode();
  }
}

// The key in front, with nothing more to come for it.
void KeyDecoder::Settle() {
  settling_ = true;
  const Step step = DecodeKey(std::string_view(buffer_).substr(0, kMaxSequence));
  settling_ = false;
  if (step.consumed != 0) {
    if (step.key) keys_.push_back(*step.key);
    buffer_.erase(0, step.consumed);
    return;
  }
  if (buffer_.size() == 1 && buffer_[0] == kEsc) {
    keys_.push_back(kKeyEsc);
  } else if (buffer_.size() == 2 && buffer_[0] == kEsc && buffer_[1] == kEsc) {
    // Esc Esc waits for a sequence after the second Esc; none came: two Esc keys.
    keys_.insert(keys_.end(), 2, kKeyEsc);
  } else if (buffer_.size() == 2 && buffer_[0] == kEsc) {
    // Esc [ and Esc O wait for a sequence; none came: Alt-[, Alt-O.
    if (std::optional<KeyCode> key = AltOfLoneByte(static_cast<unsigned char>(buffer_[1]))) keys_.push_back(*key);
  }
  buffer_.clear();  // a cut-off sequence or character is dropped
}

void KeyDecoder::Clear() {
  keys_.clear();
  buffer_.clear();
  skipping_ = false;
}

std::optional<KeyCode> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Decode() {
  while (!buffer_.empty()) {
    const auto first = static_cast<unsigned char>(buffer_[0]);
    if (skipping_) {
      // The rest of an overlong sequence: its parameters, then its final byte.
      const bool parameter = first >= 0x20 && first <= 0x3F;
      skipping_ = parameter;
      if (parameter || (first >= 0x40 && first <= 0x7E)) {
        buffer_.erase(0, 1);
        continue;
      }
    }
    // Only the first kMaxSequence bytes count, however many have arrived:
    // a key's outcome never depends on how its bytes were cut into reads.
    const std::string_view input = std::string_view(buffer_).substr(0, kMaxSequence);
    Step step = DecodeKey(input);
    if (step.consumed == 0) {
      if (input.size() < kMaxSequence) return;
      skipping_ = true;  // too long to be a key: drop it as it comes
      step.consumed = input.size();
    }
    if (step.key) keys_.push_back(*step.key);
    buffer_.erase(0, step.consumed);
  }
}

KeyDecoder::Step KeyDecoder::DecodeKey(std::string_view input) const {
  const auto first = static_cast<unsigned char>(input[0]);
  if (first == kEsc) return DecodeEscape(input);
  if (first < 0x80) return {1, KeyOfByte(first)};
  return DecodeCharacter(input);
}

KeyDecoder::Step KeyDecoder::DecodeEscape(std::string_view input) const {
  if (input.size() < 2) return {};
  const Step sequence = DecodeSequence(input);
  if (sequence.consumed == 1 && sequence.key == kKeyEsc) return DecodeAltByte(input);
  return sequence;
}

// A key sequence at the start of input (an Esc): the terminal's own strings,
// then CSI and SS3. Anything else comes back as one byte that is the Esc key.
KeyDecoder::Step KeyDecoder::DecodeSequence(std::string_view input) const {
  bool prefixOfLonger = false;  // input is the start of a longer terminal string
  for (const KeyString& entry : terminalKeys_) {  // the longest first
    if (input.starts_with(entry.bytes)) {
      // A longer string may still come; only the delay settles it for this one.
      if (prefixOfLonger && !settling_) return {};
      return {entry.bytes.size(), entry.key};
    }
    if (std::string_view(entry.bytes).starts_with(input)) prefixOfLonger = true;
  }
  if ((prefixOfLonger && !settling_) || input.size() < 2) return {};
  if (input[1] == '[') return DecodeCsi(input);
  if (input[1] == 'O') return DecodeSs3(input);
  return {1, kKeyEsc};
}

// Esc and another key within the delay: that key with Alt.
KeyDecoder::Step KeyDecoder::DecodeAltByte(std::string_view input) const {
  const auto byte = static_cast<unsigned char>(input[1]);
  if (byte == kEsc) {
    // rxvt and the Meta-sends-Escape forms: Esc before a whole sequence.
    if (input.size() < 3) return {};
    const Step inner = DecodeSequence(input.substr(1));
    if (inner.consumed == 0) return {};
    // Esc Esc and then no sequence: the first Esc is a key of its own; the
    // second goes with what follows, as an Esc alone would.
    if (inner.key && *inner.key == kKeyEsc) return {1, kKeyEsc};
    return {inner.consumed + 1, inner.key ? std::optional<KeyCode>(WithModifiers(*inner.key, kModAlt)) : std::nullopt};
  }
  if (byte == '\t' || byte == '\r' || byte == 127 || byte == 8) {
    return {2, WithModifiers(byte == '\t' ? kKeyTab : byte == '\r' ? kKeyEnter : kKeyBackspace, kModAlt)};
  }
  if (byte < 0x20) return {1, kKeyEsc};  // the Esc key, then that control key on its own
  if (byte < 0x7F) {
    if (byte == ' ') return {2, CharKey(' ')};  // Alt-space gave the space on the PC
    return {2, ExtendedKey(AltScanOfChar(byte))};
  }
  // Alt with a character the PC had no key for: nothing, but the whole character is used up.
  const Step character = DecodeCharacter(input.substr(1));
  if (character.consumed == 0) return {};
  return {character.consumed + 1, std::nullopt};
}

KeyDecoder::Step KeyDecoder::DecodeCsi(std::string_view input) const {
  // The linux console's ESC [ [ letter.
  if (input.size() >= 3 && input[2] == '[') {
    if (input.size() < 4) return {};
    const SequenceKey* entry = Lookup(kLinuxFunctionKeys, input[3]);
    return {4, entry != nullptr ? std::optional<KeyCode>(entry->key) : std::nullopt};
  }
  std::vector<int> params;
  int value = -1;  // -1: the parameter is empty so far
  bool privateMarker = false;
  for (size_t i = 2; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte >= '0' && byte <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (byte - '0');
      value = std::min(value, 100000);
    } else if (byte == ';' || byte == ':') {
      params.push_back(value);
      value = -1;
    } else if (byte >= 0x3C && byte <= 0x3F) {
      privateMarker = true;  // replies and mouse reports, never keys
    } else if ((byte >= 0x40 && byte <= 0x7E) || byte == '$') {
      params.push_back(value);
      return {i + 1, privateMarker ? std::nullopt : CsiKey(params, byte)};
    } else if (byte >= 0x20 && byte <= 0x2F) {
      // an intermediate byte: no key has one; the final byte still ends it
    } else {
      return {i, std::nullopt};  // broken off by a byte that cannot be in it
    }
  }
  return {};
}

// ESC O letter, with a modifier in front in the older xterm forms (ESC O 5 A, ESC O 1 ; 5 A).
KeyDecoder::Step KeyDecoder::DecodeSs3(std::string_view input) const {
  int value = 0;
  int modifier = 0;
  for (size_t i = 2; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte >= '0' && byte <= '9') {
      value = std::min(value * 10 + (byte - '0'), 1000);
      modifier = value;
    } else if (byte == ';') {
      value = 0;
    } else if (byte >= 0x40 && byte <= 0x7E) {
      const SequenceKey* entry = Lookup(kLetterKeys, byte);
      if (entry == nullptr) entry = Lookup(kSs3OnlyKeys, byte);
      if (entry == nullptr) return {i + 1, std::nullopt};
      return {i + 1, WithModifiers(entry->key, ModifierBits(modifier) | entry->modifiers)};
    } else {
      return {i, std::nullopt};
    }
  }
  return {};
}

// A character of the terminal's set at the start of input, as its code-page-437 byte.
KeyDecoder::Step KeyDecoder::DecodeCharacter(std::string_view input) const {
  const Utf8Char c = charset_.Decode(input);
  if (c.status == Utf8Status::Incomplete) return {};
  if (c.status == Utf8Status::Invalid) return {c.length, std::nullopt};
  const int byte = Cp437ByteOf(c.ch);
  if (byte < 0) return {c.length, std::nullopt};
  return {c.length, static_cast<KeyCode>(byte)};
}

}  // namespace platform
