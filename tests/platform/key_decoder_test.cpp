// Terminal input to PC key codes: a table of sequences in their xterm,
// tmux/screen, rxvt and linux forms, bytes and UTF-8; what is dropped; and
// the lone-Esc delay on a clock passed in.
#include "platform/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/terminal/terminal_capabilities.hpp"

namespace platform {
namespace {

// Feeds terminal bytes to a decoder at made-up times and compares the keys that come out with
// tables of expected codes. Bytes go in through Feed with a time in milliseconds, Tick lets time
// pass without input, and Take hands out finished keys until none is left. Time comes from the
// caller alone, so no check sleeps and the edges of the Esc delay can be hit to the millisecond.
// Times given to one decoder do not go backwards. The helpers build a fresh decoder per call, so
// no half-read sequence leaks from one case into the next.
std::vector<KeyCode> Decode(KeyDecoder& decoder) {
  std::vector<KeyCode> keys;
  while (std::optional<KeyCode> key = decoder.Take()) keys.push_back(*key);
  return keys;
}

// All at once, then settled long after.
std::vector<KeyCode> DecodeWhole(std::string_view bytes, std::vector<KeyString> terminalKeys = {}) {
  KeyDecoder decoder(std::move(terminalKeys));
  decoder.Feed(bytes, 0);
  // Without this tick a lone Esc or a cut-off sequence at the end would still be pending, and its
  // key would be missing from the result.
  decoder.Tick(1000);
  return Decode(decoder);
}

// In chunks of chunk bytes, 1 ms apart: the same keys must come out.
std::vector<KeyCode> DecodeInChunks(std::string_view bytes, std::size_t chunk,
                                    std::vector<KeyString> terminalKeys = {}) {
  KeyDecoder decoder(std::move(terminalKeys));
  std::uint64_t now = 0;
  // The last chunk may be shorter, since substr stops at the end of the bytes. After the loop, now
  // is one past the time of the last read, so the tick below lies a full second and more after it.
  for (std::size_t at = 0; at < bytes.size(); at += chunk) decoder.Feed(bytes.substr(at, chunk), now++);
  decoder.Tick(now + 1000);
  return Decode(decoder);
}

// One byte per read puts a cut at each inner position, within escape sequences as well as within
// UTF-8 characters.
std::vector<KeyCode> DecodeByteByByte(std::string_view bytes) { return DecodeInChunks(bytes, 1); }

// The bytes are a std::string because a case may hold a zero byte, which a plain C string would
// end at.
struct Case {
  const char* what;
  std::string bytes;
  std::vector<KeyCode> keys;
};

// Plain numbers are code page 437 bytes, such as 130 for e acute, and an empty list means the
// input yields no key. The x after many bad inputs shows where decoding picks up again. In xterm's
// forms the second parameter is 1 plus the modifier bits, Shift 1, Alt 2 and Ctrl 4: the 7 in
// "[1;7D" is 1 + 2 + 4, Ctrl with Alt, and Alt wins.
const Case kCases[] = {
    {"Up xterm", "\x1b[A", {kKeyUp}},
    {"Up application", "\x1bOA", {kKeyUp}},
    {"Down", "\x1b[B", {kKeyDown}},
    {"Right", "\x1b[C", {kKeyRight}},
    {"Left", "\x1bOD", {kKeyLeft}},
    {"Shift-Up is Up", "\x1b[1;2A", {kKeyUp}},
    {"Home xterm", "\x1b[H", {kKeyHome}},
    {"Home application", "\x1bOH", {kKeyHome}},
    {"Home tmux/screen", "\x1b[1~", {kKeyHome}},
    {"Home rxvt", "\x1b[7~", {kKeyHome}},
    {"End xterm", "\x1b[F", {kKeyEnd}},
    {"End application", "\x1bOF", {kKeyEnd}},
    {"End tmux/screen", "\x1b[4~", {kKeyEnd}},
    {"End rxvt", "\x1b[8~", {kKeyEnd}},
    {"PgUp", "\x1b[5~", {kKeyPgUp}},
    {"PgDn", "\x1b[6~", {kKeyPgDn}},
    {"Ins", "\x1b[2~", {kKeyIns}},
    {"Del", "\x1b[3~", {kKeyDel}},
    {"Ctrl-Left xterm", "\x1b[1;5D", {kKeyCtrlLeft}},
    {"Ctrl-Right xterm", "\x1b[1;5C", {kKeyCtrlRight}},
    {"Ctrl-Left rxvt", "\x1bOd", {kKeyCtrlLeft}},
    {"Ctrl-Right rxvt", "\x1bOc", {kKeyCtrlRight}},
    {"Ctrl-Left old xterm", "\x1bO5D", {kKeyCtrlLeft}},
    {"Ctrl-Alt-Left is Alt-Left", "\x1b[1;7D", {kKeyAltLeft}},
    {"Ctrl-Home", "\x1b[1;5H", {kKeyCtrlHome}},
    {"Ctrl-End", "\x1b[1;5F", {kKeyCtrlEnd}},
    {"Ctrl-PgUp xterm", "\x1b[5;5~", {kKeyCtrlPgUp}},
    {"Ctrl-PgDn xterm", "\x1b[6;5~", {kKeyCtrlPgDn}},
    {"Ctrl-PgUp rxvt", "\x1b[5^", {kKeyCtrlPgUp}},
    {"Ctrl-PgDn rxvt", "\x1b[6^", {kKeyCtrlPgDn}},
    {"Ctrl-Home rxvt", "\x1b[7^", {kKeyCtrlHome}},
    {"Ctrl-End rxvt", "\x1b[8^", {kKeyCtrlEnd}},
    {"Shift-PgUp rxvt is PgUp", "\x1b[5$", {kKeyPgUp}},
    {"F1 xterm", "\x1bOP", {kKeyF1}},
    {"F1 tmux/screen", "\x1b[11~", {kKeyF1}},
    {"F1 linux", "\x1b[[A", {kKeyF1}},
    {"F1 with Ctrl xterm", "\x1b[1;5P", {kKeyCtrlF1}},
    {"F3 xterm", "\x1bOR", {kKeyF3}},
    {"F3 tmux/screen", "\x1b[13~", {kKeyF3}},
    {"F3 linux", "\x1b[[C", {kKeyF3}},
    {"F5", "\x1b[15~", {kKeyF5}},
    {"F5 linux", "\x1b[[E", {kKeyF5}},
    {"F6", "\x1b[17~", {kKeyF6}},
    {"F10", "\x1b[21~", {kKeyF10}},
    {"Enter", "\r", {kKeyEnter}},
    {"keypad Enter", "\x1bOM", {kKeyEnter}},
    {"Backspace DEL", "\x7f", {kKeyBackspace}},
    {"Backspace BS", "\x08", {kKeyBackspace}},
    {"Tab", "\t", {kKeyTab}},
    {"Ctrl-C is the break code", "\x03", {kKeyBreak}},
    {"Ctrl-@ is not the break code", std::string(1, '\0'), {ExtendedKey(3)}},
    {"other control bytes as themselves", "\x01\x1a", {1, 26}},
    {"letters", "aZ", {'a', 'Z'}},
    {"e acute", "\xc3\xa9", {130}},
    {"e diaeresis", "\xc3\xab", {137}},
    {"box drawing", "\xe2\x95\x90\xe2\x94\x82", {205, 179}},
    {"outside code page 437", "\xe2\x82\xac", {}},
    {"outside, four bytes", "\xf0\x9f\x98\x80", {}},
    {"between keys", "a\x1b[Ab", {'a', kKeyUp, 'b'}},
    {"Esc before a control byte", "\x1b\x01", {kKeyEsc, 1}},
    {"unknown tilde number", "\x1b[99~x", {'x'}},
    {"unknown final", "\x1b[1;5yx", {'x'}},
    {"a device reply", "\x1b[?1;2cx", {'x'}},
    {"a mouse report", "\x1b[<0;10;5Mx", {'x'}},
    {"unknown SS3", "\x1bOzx", {'x'}},
    {"unknown linux", "\x1b[[Zx", {'x'}},
    {"a sequence broken by a control byte", "\x1b[1\x01", {1}},
    {"an endless parameter", "\x1b[" + std::string(40, '1') + "x", {}},
    {"stray continuation byte", "\x80x", {'x'}},
    {"impossible byte", "\xffx", {'x'}},
    {"lead byte without continuation", "\xc3(", {'('}},
    {"overlong slash", "\xc0\xafx", {'x'}},
    {"overlong three bytes", "\xe0\x80\xafx", {'x'}},
    {"surrogate", "\xed\xa0\x80x", {'x'}},
    {"cut-off sequence at the end", "x\x1b[1;", {'x'}},
    {"cut-off character at the end", "x\xe2\x95", {'x'}},
};

// A case that passes whole but fails byte by byte points at state lost between reads, not at a
// wrong code.
TEST(KeyDecoder, DecodesTheTableWholeAndByteByByte) {
  for (const Case& c : kCases) {
    EXPECT_EQ(DecodeWhole(c.bytes), c.keys) << c.what;
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << c.what << " (byte by byte)";
  }
}

// Alt and the modifiers as xterm, rxvt and the linux console send them, and
// the PC's codes for them (Shift leaves the movement keys as they are).
const Case kModifiedCases[] = {
    {"xterm Alt-x", "\x1bx", {ExtendedKey(45)}},
    {"xterm Alt-Shift-x is Alt-x", "\x1bX", {ExtendedKey(45)}},
    {"xterm Alt-q, Alt-a, Alt-m", "\x1bq\x1b" "a\x1bm", {ExtendedKey(16), ExtendedKey(30), ExtendedKey(50)}},
    {"xterm Alt-1, Alt-0, Alt-=", "\x1b" "1\x1b" "0\x1b=", {ExtendedKey(120), ExtendedKey(129), ExtendedKey(131)}},
    {"xterm Alt-Enter, Alt-Backspace, Alt-Tab", "\x1b\r\x1b\x7f\x1b\t",
     {kKeyAltEnter, kKeyAltBackspace, kKeyAltTab}},
    {"xterm Alt-space is the space", "\x1b ", {' '}},
    {"xterm Ctrl-Up", "\x1b[1;5A", {ExtendedKey(141)}},
    {"xterm Ctrl-Down", "\x1b[1;5B", {ExtendedKey(145)}},
    {"xterm Alt-Up", "\x1b[1;3A", {ExtendedKey(152)}},
    {"xterm Alt-Left", "\x1b[1;3D", {ExtendedKey(155)}},
    {"xterm Meta-Up is Alt-Up", "\x1b[1;9A", {ExtendedKey(152)}},
    {"xterm Ctrl-Shift-Up is Ctrl-Up", "\x1b[1;6A", {ExtendedKey(141)}},
    {"xterm Shift-Up is Up", "\x1b[1;2A", {kKeyUp}},
    {"xterm Shift-Home is Home", "\x1b[1;2H", {kKeyHome}},
    {"xterm Shift-F1", "\x1b[1;2P", {ExtendedKey(84)}},
    {"xterm Ctrl-F1", "\x1b[1;5P", {ExtendedKey(94)}},
    {"xterm Alt-F1", "\x1b[1;3P", {ExtendedKey(104)}},
    {"xterm Shift-F3", "\x1b[1;2R", {ExtendedKey(86)}},
    {"xterm Ctrl-F3", "\x1b[1;5R", {ExtendedKey(96)}},
    {"xterm Shift-F5", "\x1b[15;2~", {ExtendedKey(88)}},
    {"xterm Alt-F10", "\x1b[21;3~", {ExtendedKey(113)}},
    {"xterm Ctrl-Del", "\x1b[3;5~", {kKeyCtrlDel}},
    {"xterm Alt-PgDn", "\x1b[6;3~", {kKeyAltPgDn}},
    {"xterm F11, F12", "\x1b[23~\x1b[24~", {kKeyF11, kKeyF12}},
    {"xterm Shift-Tab", "\x1b[Z", {kKeyShiftTab}},
    {"old xterm Ctrl-F1", "\x1bO5P", {ExtendedKey(94)}},
    {"old xterm Shift-F1", "\x1bO1;2P", {ExtendedKey(84)}},
    {"rxvt Alt-x", "\x1bx", {ExtendedKey(45)}},
    {"rxvt Ctrl-Up", "\x1bOa", {ExtendedKey(141)}},
    {"rxvt Ctrl-Down", "\x1bOb", {ExtendedKey(145)}},
    {"rxvt Shift-Up is Up", "\x1b[a", {kKeyUp}},
    {"rxvt Alt-Up", "\x1b\x1b[A", {ExtendedKey(152)}},
    {"rxvt Alt-Left", "\x1b\x1b[D", {ExtendedKey(155)}},
    {"rxvt Alt-Ctrl-Up is Alt-Up", "\x1b\x1bOa", {ExtendedKey(152)}},
    {"rxvt Alt-F1", "\x1b\x1b[11~", {ExtendedKey(104)}},
    {"rxvt Ctrl-F1", "\x1b[11^", {ExtendedKey(94)}},
    {"rxvt Shift-F3", "\x1b[25~", {ExtendedKey(86)}},
    {"rxvt Shift-F10", "\x1b[34~", {ExtendedKey(93)}},
    {"rxvt Ctrl-Shift-F3 is Ctrl-F3", "\x1b[25^", {ExtendedKey(96)}},
    {"rxvt Shift-PgUp is PgUp", "\x1b[5$", {kKeyPgUp}},
    {"linux Alt-x", "\x1bx", {ExtendedKey(45)}},
    {"linux Alt-F1", "\x1b\x1b[[A", {ExtendedKey(104)}},
    {"linux Shift-F3", "\x1b[25~", {ExtendedKey(86)}},
    {"Esc Esc is two Escs", "\x1b\x1b", {kKeyEsc, kKeyEsc}},
    {"Esc Esc Esc is three", "\x1b\x1b\x1b", {kKeyEsc, kKeyEsc, kKeyEsc}},
    {"Esc Esc x is Esc and Alt-x", "\x1b\x1bx", {kKeyEsc, ExtendedKey(45)}},
    {"Alt-[ alone", "\x1b[", {ExtendedKey(26)}},
    {"Alt-O alone", "\x1bO", {ExtendedKey(24)}},
    {"Alt with a character the PC had no key for", "\x1b\xc3\xa9x", {'x'}},
};

// An Esc in front adds Alt to what follows, be it a character or a whole sequence. In "Esc Esc x"
// the first Esc therefore stands alone and the second makes Alt-x. The function keys run in tens:
// Shift-F1 is 84, Ctrl-F1 94 and Alt-F1 104, so Shift-F3 is 84 + 2 = 86 and Alt-F10 is 104 + 9 =
// 113.
TEST(KeyDecoder, AltAndModifierFormsGiveThePcCodes) {
  for (const Case& c : kModifiedCases) {
    EXPECT_EQ(DecodeWhole(c.bytes), c.keys) << c.what;
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << c.what << " (byte by byte)";
  }
}

TEST(KeyDecoder, EscThenAKeyAfterTheDelayIsEscAndTheKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  // The delay is over when exactly kEscapeDelayMs has passed. Feed has to settle the waiting Esc
  // by the new time before it reads the x, as no Tick comes between them.
  decoder.Feed("x", kEscapeDelayMs);
  EXPECT_EQ(Decode(decoder), (std::vector<KeyCode>{kKeyEsc, 'x'}));
  decoder.Feed("\x1b", 100);
  // One millisecond earlier the Esc is still open and joins the x as Alt-x, code 45. The Take loop
  // above emptied the queue, so the first pair of keys cannot show up here.
  decoder.Feed("x", 100 + kEscapeDelayMs - 1);
  EXPECT_EQ(Decode(decoder), std::vector<KeyCode>{ExtendedKey(45)});
}

TEST(KeyDecoder, TypedCharactersInTheLocalesSet) {
  struct SetCase {
    const char* codeset;
    std::string bytes;
    std::vector<KeyCode> keys;
  };
  // In UTF-8 the byte 0xE9 would open a three-byte character and wait for more, but in these sets
  // it is complete by itself. It gives 130 in the two ISO sets and nothing in ASCII, which has no
  // such character.
  const SetCase cases[] = {
      {"ISO-8859-1", "\xe9\xeb\xc7x", {130, 137, 128, 'x'}},
      {"ISO-8859-1", "\x85\xa4x", {'x'}},  // a C1 control and a sign code page 437 lacks
      {"ISO-8859-15", "\xe9\xa4", {130}},   // 0xA4 is the euro sign there
      {"ANSI_X3.4-1968", "\xe9x", {'x'}},
      {"ISO-8859-1", "\x1b\xe9x", {'x'}},  // Alt-e acute: nothing
  };
  for (const SetCase& c : cases) {
    // The set is the second argument, so an empty list of terminal key strings has to come first.
    KeyDecoder decoder({}, Charset::Named(c.codeset));
    decoder.Feed(c.bytes, 0);
    decoder.Tick(1000);
    EXPECT_EQ(Decode(decoder), c.keys) << c.codeset;
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheDelay) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  EXPECT_TRUE(decoder.Pending());
  // The deadline is a point on the caller's clock, not a length of time: the Esc came at 100, so
  // it falls due at 100 plus the delay.
  EXPECT_EQ(decoder.DeadlineMs(), 100 + kEscapeDelayMs);
  decoder.Tick(100 + kEscapeDelayMs - 1);
  EXPECT_FALSE(decoder.HasKey());
  // Reaching the deadline is enough, it need not be passed. The tick one millisecond before must
  // leave the queue empty.
  decoder.Tick(100 + kEscapeDelayMs);
  EXPECT_EQ(Decode(decoder), std::vector<KeyCode>{kKeyEsc});
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoder, SequenceSpreadWithinTheDelayIsOneKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  decoder.Feed("[", 20);
  decoder.Feed("6", 40);  // each byte restarts the delay
  // The tilde completes the sequence, so PgDn is ready at once, without a tick.
  decoder.Feed("~", 60);
  EXPECT_EQ(Decode(decoder), std::vector<KeyCode>{kKeyPgDn});
}

TEST(KeyDecoder, CutOffSequenceIsDroppedAndInputGoesOn) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1;", 0);
  // Joined to the earlier bytes this would read "\x1b[1;5D", which is Ctrl-Left. The late Feed
  // must drop the stale start first, so the 5 and the D count as typed characters.
  decoder.Feed("5D", 200);  // long after: not the rest of the sequence
  EXPECT_EQ(Decode(decoder), (std::vector<KeyCode>{'5', 'D'}));
  decoder.Feed("\xc3", 300);
  // The lone lead byte is given up here, 100 ms after it came, so the following a is not taken for
  // a broken continuation.
  decoder.Tick(400);
  decoder.Feed("a", 400);
  EXPECT_EQ(Decode(decoder), std::vector<KeyCode>{'a'});
  // An overlong one, cut off: what is typed later is not swallowed as its rest.
  decoder.Feed("\x1b[" + std::string(40, '1'), 500);
  decoder.Feed("1x", 600);
  EXPECT_EQ(Decode(decoder), (std::vector<KeyCode>{'1', 'x'}));
}

// However the bytes are cut into reads (within the delay), the same keys:
// garbage too long to be a key is judged by its first 32 bytes only, so a
// read that holds its end changes nothing.
TEST(KeyDecoder, TheSameBytesGiveTheSameKeysHoweverTheyAreCut) {
  // The last case stays within the limit: 2 bytes of introducer, 28 digits and the tilde make 31,
  // so it ends as an unknown key and the a is typed. The CSI case has 2 + 36 = 38 bytes before its
  // x, yet that x still ends the garbage and is not typed.
  const Case cases[] = {
      {"an overlong SS3 broken off at its end", "\x1b\x1bO;;;;;6666666666;;" + std::string(20, '6') + "::", {}},
      {"an overlong CSI, then keys", "\x1b[" + std::string(36, ';') + "x\x1b[Ab", {kKeyUp, 'b'}},
      {"an overlong SS3 broken off by a control byte", "\x1bO" + std::string(34, '5') + "\x01" "a", {1, 'a'}},
      {"a long sequence that ends in time", "\x1b[" + std::string(28, '1') + "~a", {'a'}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeWhole(c.bytes), c.keys) << c.what;
    // 31, 32 and 33 put the first cut just before, at and just after the 32-byte limit, while the
    // small sizes reach the limit over several reads.
    for (std::size_t chunk : {1, 2, 3, 5, 8, 31, 32, 33}) {
      EXPECT_EQ(DecodeInChunks(c.bytes, chunk), c.keys) << c.what << " in chunks of " << chunk;
    }
  }
}

// A terminal string that begins a longer one waits for the delay: the longer
// one wins however its bytes come, the shorter one counts when nothing follows.
TEST(KeyDecoder, ATerminalStringThatBeginsALongerOneWaits) {
  const std::vector<KeyString> keys = {{"\x1b[A", kKeyUp}, {"\x1b[Ab", kKeyF1}};
  // The shorter string is 3 bytes long. In single bytes it is complete one read before the b
  // arrives, which is where a hasty decoder would report Up. A chunk of 4 does the same to the Alt
  // form below, which has 5 bytes.
  for (std::size_t chunk : {1, 2, 4}) {
    EXPECT_EQ(DecodeInChunks("\x1b[Ab", chunk, keys), std::vector<KeyCode>{kKeyF1}) << chunk;
    // The x rules out the longer string, so the shorter one is reported at once and the x is kept
    // as a key of its own.
    EXPECT_EQ(DecodeInChunks("\x1b[Ax", chunk, keys), (std::vector<KeyCode>{kKeyUp, 'x'})) << chunk;
    // An Esc before a terminal's own string adds Alt to the key listed for it, just as it does for
    // the built-in forms.
    EXPECT_EQ(DecodeInChunks("\x1b\x1b[Ab", chunk, keys), std::vector<KeyCode>{WithModifiers(kKeyF1, kModAlt)}) << chunk;
  }
  KeyDecoder decoder(keys);
  decoder.Feed("\x1b[A", 0);
  // Pending is true here although the bytes already form a whole key. A caller that slept without
  // a deadline at this point would hold back Up until the next input.
  EXPECT_TRUE(decoder.Pending());
  decoder.Tick(kEscapeDelayMs);
  EXPECT_EQ(Decode(decoder), std::vector<KeyCode>{kKeyUp});
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoder, TerminalKeyStringsComeFirst) {
  // A terminal whose End key sends a string no generic form knows.
  const std::vector<KeyString> keys = {{"\x1bOw", kKeyEnd}, {"\x7f", kKeyDel}};
  EXPECT_EQ(DecodeWhole("\x1bOw", keys), std::vector<KeyCode>{kKeyEnd});
  // Without the list the same bytes are an unknown SS3 sequence and vanish, so the End above can
  // come from nowhere but the terminal's string.
  EXPECT_EQ(DecodeWhole("\x1bOw"), std::vector<KeyCode>{});
  // Strings not starting with Esc are not taken: 127 stays Backspace.
  EXPECT_EQ(DecodeWhole("\x7f", keys), std::vector<KeyCode>{kKeyBackspace});
}

TEST(KeyDecoder, KeysOfRealTerminfoEntries) {
  for (const char* term : {"xterm-256color", "tmux", "screen", "linux", "rxvt"}) {
    // Made anew for each terminal, so no key strings carry over from the one before.
    TerminalCapabilities caps;
    std::string error;
    // The entries must be installed on the machine that runs this; a missing one ends the test
    // here, and the terminals after it are not tried.
    ASSERT_TRUE(LoadTerminalCapabilities(term, caps, error)) << term << ": " << error;
    for (const KeyString& entry : caps.keys) {
      // Each string is decoded beside the rest of its terminal's list, so this also fails when two
      // keys share a string or one is mistaken for the start of another.
      EXPECT_EQ(DecodeWhole(entry.bytes, caps.keys), std::vector<KeyCode>{entry.key}) << term;
      // Esc before a plain byte is that key with Alt, unless the terminal says
      // otherwise (the linux console's back tab is Esc Tab).
      if (entry.bytes.size() == 2) continue;
      // The built-in forms must agree with the terminal's own description, so these keys work even
      // when no list is given.
      EXPECT_EQ(DecodeWhole(entry.bytes), std::vector<KeyCode>{entry.key}) << term << " without its key strings";
    }
  }
}

}  // namespace
}  // namespace platform
