// The key decoder: a byte buffer consumed one key (or one dropped unit) at a
// time from the front; an incomplete unit stays until more bytes or the delay.
#include "platform/key_decoder.hpp"

#include <algorithm>

#include "platform/glyph_table.hpp"
#include "platform/key_sequences.hpp"
#include "platform/utf8.hpp"

namespace platform {

namespace {

constexpr char kEsc = '\x1b';
constexpr size_t kMaxSequence = 32;  // longer "sequences" are garbage

template <size_t N>
std::optional<KeyCode> Lookup(const std::array<SequenceKey, N>& table, int code) {
  for (const SequenceKey& entry : table) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

KeyCode WithCtrl(KeyCode key) { return Lookup(kCtrlForms, key).value_or(key); }

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4).
bool ModifierHasCtrl(int modifier) { return modifier > 1 && ((modifier - 1) & 4) != 0; }

// The key of a complete CSI sequence: its parameters (-1 for empty) and final byte.
std::optional<KeyCode> CsiKey(const std::vector<int>& params, unsigned char finalByte) {
  const int number = params[0] < 0 ? 1 : params[0];
  const int modifier = params.size() > 1 && params[1] > 0 ? params[1] : 1;
  std::optional<KeyCode> key;
  bool ctrl = ModifierHasCtrl(modifier);
  if (finalByte == '~' || finalByte == '^' || finalByte == '$' || finalByte == '@') {
    key = Lookup(kTildeKeys, number);
    ctrl = ctrl || finalByte == '^' || finalByte == '@';  // rxvt's Ctrl (and Ctrl-Shift) forms
  } else if (number == 1) {  // ESC [ A, or ESC [ 1 ; modifier A
    key = Lookup(kLetterKeys, finalByte);
  }
  if (key && ctrl) key = WithCtrl(*key);
  return key;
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

KeyDecoder::KeyDecoder(std::vector<KeyString> terminalKeys) {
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
  if (buffer_.empty()) return;
  if (buffer_.size() == 1 && buffer_[0] == kEsc) keys_.push_back(kKeyEsc);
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
    Step step;
    if (skipping_) {
      // The rest of an overlong sequence: its parameters, then its final byte.
      const bool parameter = first >= 0x20 && first <= 0x3F;
      skipping_ = parameter;
      if (parameter || (first >= 0x40 && first <= 0x7E)) {
        buffer_.erase(0, 1);
        continue;
      }
    }
    if (first == kEsc) {
      step = DecodeEscape();
    } else if (first < 0x80) {
      step = {1, KeyOfByte(first)};
    } else {
      step = DecodeUtf8();
    }
    if (step.consumed == 0) {
      if (buffer_.size() < kMaxSequence) return;
      skipping_ = true;  // too long to be a key: drop it as it comes
      step.consumed = buffer_.size();
    }
    if (step.key) keys_.push_back(*step.key);
    buffer_.erase(0, step.consumed);
  }
}

KeyDecoder::Step KeyDecoder::DecodeEscape() const {
  if (buffer_.size() < 2) return {};
  const std::string_view buffer(buffer_);
  bool prefixOfKnown = false;
  for (const KeyString& entry : terminalKeys_) {
    if (buffer.starts_with(entry.bytes)) return {entry.bytes.size(), entry.key};
    if (std::string_view(entry.bytes).starts_with(buffer)) prefixOfKnown = true;
  }
  if (prefixOfKnown) return {};
  if (buffer_[1] == '[') return DecodeCsi();
  if (buffer_[1] == 'O') return DecodeSs3();
  // Esc followed by anything else: the Esc key, then that byte on its own.
  return {1, kKeyEsc};
}

KeyDecoder::Step KeyDecoder::DecodeCsi() const {
  // The linux console's ESC [ [ letter.
  if (buffer_.size() >= 3 && buffer_[2] == '[') {
    if (buffer_.size() < 4) return {};
    return {4, Lookup(kLinuxFunctionKeys, buffer_[3])};
  }
  std::vector<int> params;
  int value = -1;  // -1: the parameter is empty so far
  bool privateMarker = false;
  for (size_t i = 2; i < buffer_.size(); ++i) {
    const auto byte = static_cast<unsigned char>(buffer_[i]);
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

KeyDecoder::Step KeyDecoder::DecodeSs3() const {
  int modifier = 0;
  for (size_t i = 2; i < buffer_.size(); ++i) {
    const auto byte = static_cast<unsigned char>(buffer_[i]);
    if (byte >= '0' && byte <= '9') {
      modifier = std::min(modifier * 10 + (byte - '0'), 1000);
    } else if (byte >= 0x40 && byte <= 0x7E) {
      std::optional<KeyCode> key = Lookup(kLetterKeys, byte);
      if (!key) key = Lookup(kSs3OnlyKeys, byte);
      if (key && ModifierHasCtrl(modifier)) key = WithCtrl(*key);
      return {i + 1, key};
    } else {
      return {i, std::nullopt};
    }
  }
  return {};
}

KeyDecoder::Step KeyDecoder::DecodeUtf8() const {
  const Utf8Char c = platform::DecodeUtf8(buffer_);
  if (c.status == Utf8Status::Incomplete) return {};
  if (c.status == Utf8Status::Invalid) return {c.length, std::nullopt};
  const int byte = ByteOfGlyph(c.ch);
  if (byte < 0) return {c.length, std::nullopt};
  return {c.length, static_cast<KeyCode>(byte)};
}

}  // namespace platform
