// The key decoder on any bytes: the same bytes give the same keys whether
// they arrive in one read, byte by byte or in chunks of any size, as long as
// no pause between them reaches the Esc delay; once the delay has passed,
// nothing waits. Input: one byte choosing the terminal's key strings and the
// character set, one seeding the chunks and pauses, then the bytes typed.
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/terminal_capabilities.hpp"

namespace {

using platform::KeyCode;
using platform::KeyDecoder;
using platform::KeyString;

// No strings of the terminal's own, those of real terminfo entries, and
// invented ones that begin one another (the longest must win, whatever the reads).
std::vector<std::vector<KeyString>> MakeKeySets() {
  std::vector<std::vector<KeyString>> sets(1);
  for (const char* term : {"xterm-256color", "linux", "rxvt", "screen", "tmux", "vt100"}) {
    platform::TerminalCapabilities caps;
    std::string error;
    if (platform::LoadTerminalCapabilities(term, caps, error)) sets.push_back(caps.keys);
  }
  sets.push_back({{"\x1b[A", platform::kKeyUp},
                  {"\x1b[Ab", platform::kKeyF1},
                  {"\x1bO", platform::kKeyF2},
                  {"\x1b\x1b", platform::kKeyF3},
                  {"\x1b[1;5", platform::kKeyF4}});
  return sets;
}

const std::vector<std::vector<KeyString>>& KeySets() {
  static const std::vector<std::vector<KeyString>> sets = MakeKeySets();
  return sets;
}

const char* const kCodesets[] = {"UTF-8", "ISO-8859-1", "ANSI_X3.4-1968", "EUC-JP"};

const platform::Charset& CharsetOf(unsigned index) {
  static const std::vector<platform::Charset> sets = [] {
    std::vector<platform::Charset> all;
    for (const char* name : kCodesets) all.push_back(platform::Charset::Named(name));
    return all;
  }();
  return sets[index % sets.size()];
}

struct Feeding {
  std::size_t maxChunk;      // 0: all at once
  unsigned seed;             // of the chunk sizes and the pauses
};

std::vector<KeyCode> Keys(std::string_view bytes, const std::vector<KeyString>& keySet,
                          const platform::Charset& charset, Feeding feeding) {
  KeyDecoder decoder(keySet, charset);
  std::minstd_rand random(feeding.seed + 1);
  std::uint64_t now = 0;
  std::vector<KeyCode> keys;
  const auto take = [&] {
    while (std::optional<KeyCode> key = decoder.Take()) keys.push_back(*key);
  };
  while (!bytes.empty()) {
    const std::size_t size =
        feeding.maxChunk == 0 ? bytes.size() : 1 + random() % std::min(feeding.maxChunk, bytes.size());
    decoder.Feed(bytes.substr(0, size), now);
    bytes.remove_prefix(size);
    if (random() % 2 == 0) take();  // keys taken between reads or later: the same
    now += random() % platform::kEscapeDelayMs;
  }
  decoder.Tick(now + platform::kEscapeDelayMs);
  fuzz::Expect(!decoder.Pending(), "bytes still wait after the delay");
  take();
  return keys;
}

std::string ShownKeys(const std::vector<KeyCode>& keys) {
  std::string out;
  for (KeyCode key : keys) out += std::to_string(key) + " ";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::uint8_t setup = input.Byte();
  const std::uint8_t seed = input.Byte();
  const std::string_view bytes = input.Rest();
  const std::vector<KeyString>& keySet = KeySets()[setup % KeySets().size()];
  const platform::Charset& charset = CharsetOf(setup / 16);

  const std::vector<KeyCode> whole = Keys(bytes, keySet, charset, {0, seed});
  const std::vector<KeyCode> single = Keys(bytes, keySet, charset, {1, seed});
  const std::vector<KeyCode> chunked = Keys(bytes, keySet, charset, {std::size_t{1} << (seed % 7), seed});
  if (whole != single || whole != chunked) {
    fuzz::Fail("the keys depend on the reads: " + fuzz::Shown(bytes) + "\n  whole: " + ShownKeys(whole) +
               "\n  byte by byte: " + ShownKeys(single) + "\n  in chunks: " + ShownKeys(chunked));
  }
  return 0;
}
