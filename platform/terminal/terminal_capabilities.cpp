// Reading a terminfo entry through ncurses' terminfo layer. The entry stays
// loaded for as long as any copy of the capabilities lives, because tputs
// consults it (the pad character, xon/xoff, the padding speed); every
// expansion makes it the current entry first, so several entries (tests load
// many) never mix.
#include "platform/terminal/terminal_capabilities.hpp"

#include <unistd.h>

#include <cstdlib>
#include <unordered_map>

#include "platform/system/system_text.hpp"

#include <curses.h>
#include <term.h>

namespace platform {

struct TerminalEntry {
  TERMINAL* term = nullptr;
  // Expansions made so far, by capability string and parameters: a frame
  // asks for the same few addresses and colours again and again.
  mutable std::unordered_map<std::string, std::string> expanded;
  ~TerminalEntry() {
    if (term == nullptr) return;
    TERMINAL* previous = set_curterm(term);
    del_curterm(term);
    if (previous != term) set_curterm(previous);
  }
};

namespace {

// tputs writes through a plain function; it appends to the string being built.
std::string* tputsSink = nullptr;

int PutByte(int byte) {
  tputsSink->push_back(static_cast<char>(byte));
  return byte;
}

// A string of the current entry put through tputs.
std::string Put(const char* value) {
  std::string out;
  if (value == nullptr) return out;
  tputsSink = &out;
  tputs(value, 1, PutByte);
  tputsSink = nullptr;
  return out;
}

const char* RawCap(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
  return value;
}

std::string RawString(const char* name) {
  const char* value = RawCap(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string PutCap(const char* name) { return Put(RawCap(name)); }

struct KeyCapName {
  const char* name;
  KeyCode key;
};

constexpr KeyCapName kKeyCaps[] = {
    {"kcuu1", kKeyUp},      {"kcud1", kKeyDown},       {"kcub1", kKeyLeft},     {"kcuf1", kKeyRight},
    {"khome", kKeyHome},    {"kend", kKeyEnd},         {"kpp", kKeyPgUp},       {"knp", kKeyPgDn},
    {"kich1", kKeyIns},     {"kdch1", kKeyDel},        {"kf1", kKeyF1},         {"kf2", kKeyF2},
    {"kf3", kKeyF3},        {"kf4", kKeyF4},           {"kf5", kKeyF5},         {"kf6", kKeyF6},
    {"kf7", kKeyF7},        {"kf8", kKeyF8},           {"kf9", kKeyF9},         {"kf10", kKeyF10},
    {"kf11", kKeyF11},      {"kf12", kKeyF12},         {"kcbt", kKeyShiftTab},
    {"kLFT5", kKeyCtrlLeft}, {"kRIT5", kKeyCtrlRight}, {"kHOM5", kKeyCtrlHome}, {"kEND5", kKeyCtrlEnd},
    {"kPRV5", kKeyCtrlPgUp}, {"kNXT5", kKeyCtrlPgDn},  {"kUP5", kKeyCtrlUp},    {"kDN5", kKeyCtrlDown},
    {"kUP3", kKeyAltUp},    {"kDN3", kKeyAltDown},     {"kLFT3", kKeyAltLeft},  {"kRIT3", kKeyAltRight},
};

void CopyStrings(TerminalCapabilities& caps) {
  caps.clearScreen = PutCap("clear");
  caps.clearToEndOfLine = PutCap("el");
  caps.scrollForward = PutCap("ind");
  caps.scrollReverse = PutCap("ri");
  caps.exitAttributeMode = PutCap("sgr0");
  caps.enterBold = PutCap("bold");
  caps.enterBlink = PutCap("blink");
  caps.enterReverse = PutCap("rev");
  caps.cursorInvisible = PutCap("civis");
  caps.cursorNormal = PutCap("cnorm");
  caps.enterCaMode = PutCap("smcup");
  caps.exitCaMode = PutCap("rmcup");
  caps.ringBell = PutCap("bel");
  // A terminal without bel still has the one bell of ASCII, its BEL byte.
  if (caps.ringBell.empty()) caps.ringBell.assign(1, '\a');
  caps.enterAcs = PutCap("smacs");
  caps.exitAcs = PutCap("rmacs");
  caps.enableAcs = PutCap("enacs");
  caps.acsChars = RawString("acsc");
  caps.enterAmMode = PutCap("smam");
  caps.exitAmMode = PutCap("rmam");
  caps.enterInsertMode = PutCap("smir");
  caps.exitInsertMode = PutCap("rmir");
  caps.insertCharacter = PutCap("ich1");
  caps.insertPadding = PutCap("ip");
  caps.carriageReturn = PutCap("cr");
  caps.cursorHome = PutCap("home");
  caps.cursorLeft = PutCap("cub1");
  caps.cursorDown = PutCap("cud1");
  caps.cursorUp = PutCap("cuu1");
  caps.cursorRight = PutCap("cuf1");
  caps.insertLine = PutCap("il1");
  caps.deleteLine = PutCap("dl1");
  caps.saveCursor = PutCap("sc");
  caps.restoreCursor = PutCap("rc");
  // Saved and put back (XTSAVE, XTRESTORE) rather than switched off, so a
  // terminal whose own default is on keeps it for the programs after us.
  if (RawCap("XM") != nullptr) {
    caps.metaEscapeSave = "\x1b[?1036s";
    caps.metaEscapeOn = "\x1b[?1036h";
    caps.metaEscapeOff = "\x1b[?1036r";
  }
  if (RawCap("XM") != nullptr && !caps.enterCaMode.empty()) {
    caps.alternateScrollSave = "\x1b[?1007s";
    caps.alternateScrollOn = "\x1b[?1007h";
    caps.alternateScrollOff = "\x1b[?1007r";
  }
  caps.cursorAddress = RawString("cup");
  caps.columnAddress = RawString("hpa");
  caps.rowAddress = RawString("vpa");
  caps.parmRight = RawString("cuf");
  caps.parmLeft = RawString("cub");
  caps.eraseChars = RawString("ech");
  caps.parmInsertLine = RawString("il");
  caps.parmDeleteLine = RawString("dl");
  caps.changeScrollRegion = RawString("csr");
  caps.parmIndex = RawString("indn");
  caps.parmRindex = RawString("rin");
  caps.setForeground = RawString("setaf");
  caps.setBackground = RawString("setab");
  caps.parmIch = RawString("ich");
  caps.colors = tigetnum("colors");
  caps.autoRightMargin = tigetflag("am") > 0;
  caps.eatNewlineGlitch = tigetflag("xenl") > 0;
  caps.backColorErase = tigetflag("bce") > 0;
  caps.declaresRgb = tigetflag("RGB") > 0 || tigetflag("Tc") > 0 || caps.colors > 256;
  caps.keys.clear();
  for (const KeyCapName& key : kKeyCaps) {
    // Key strings are matched as bytes, never sent: no tputs.
    std::string bytes = RawString(key.name);
    if (!bytes.empty()) caps.keys.push_back({bytes, key.key});
  }
}

// A parameterised string of the entry, expanded and put through tputs once
// for each set of parameters (padding becomes pad characters in the string;
// an entry that wants a delay instead has it when the string is first made).
std::string Expand(const TerminalCapabilities& caps, const std::string& cap, int a, int b = 0) {
  if (cap.empty() || caps.entry == nullptr) return {};
  std::string key = cap;
  key += '\0';
  key += std::to_string(a);
  key += ',';
  key += std::to_string(b);
  auto [it, added] = caps.entry->expanded.try_emplace(std::move(key));
  if (added) {
    set_curterm(caps.entry->term);
    it->second = Put(tiparm(cap.c_str(), a, b));
  }
  return it->second;
}

// The parameters of a plain SGR piece (ESC [ digits and semicolons m), or false.
bool SgrParameters(std::string_view piece, std::string_view& params) {
  if (piece.size() < 3 || piece[0] != '\x1b' || piece[1] != '[' || piece.back() != 'm') return false;
  params = piece.substr(2, piece.size() - 3);
  for (char c : params) {
    if ((c < '0' || c > '9') && c != ';') return false;
  }
  return true;
}

}  // namespace

std::string JoinSgr(const std::vector<std::string_view>& pieces) {
  std::string out;
  std::string params;
  std::string shifts;  // SI and SO after an SGR: they touch no SGR parameter, so they may follow the joined one
  bool open = false;
  const auto flush = [&] {
    if (open) out += "\x1b[" + params + "m";
    out += shifts;
    params.clear();
    shifts.clear();
    open = false;
  };
  for (std::string_view piece : pieces) {
    if (piece.empty()) continue;
    const size_t sgrStart = piece.rfind("\x1b[");
    const size_t sgrEnd = sgrStart == std::string_view::npos ? sgrStart : piece.find('m', sgrStart);
    std::string_view sgr;
    const bool plain = sgrEnd != std::string_view::npos && piece.substr(0, sgrStart).find("\x1b[") == std::string_view::npos &&
                       SgrParameters(piece.substr(sgrStart, sgrEnd + 1 - sgrStart), sgr) &&
                       piece.substr(sgrEnd + 1).find_first_not_of("\x0e\x0f") == std::string_view::npos;
    if (!plain) {
      flush();
      out += piece;
      continue;
    }
    // A leading non-SGR part (ESC ( B in xterm's sgr0) goes out before the joined SGR.
    if (sgrStart > 0) {
      flush();
      out += piece.substr(0, sgrStart);
    }
    if (open) params += ';';
    params += sgr.empty() ? std::string_view("0") : sgr;
    shifts += piece.substr(sgrEnd + 1);
    open = true;
  }
  flush();
  return out;
}

std::string TerminalCapabilities::MoveTo(int row0, int column0) const {
  return Expand(*this, cursorAddress, row0, column0);
}

std::string TerminalCapabilities::ScrollRegion(int top0, int bottom0) const {
  return Expand(*this, changeScrollRegion, top0, bottom0);
}

std::string TerminalCapabilities::ScrollUp(int count) const {
  if (count > 1 && !parmIndex.empty()) return Expand(*this, parmIndex, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += scrollForward;
  return out;
}

std::string TerminalCapabilities::ScrollDown(int count) const {
  if (count > 1 && !parmRindex.empty()) return Expand(*this, parmRindex, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += scrollReverse;
  return out;
}

std::string TerminalCapabilities::Foreground(int colour) const { return Expand(*this, setForeground, colour); }

std::string TerminalCapabilities::Background(int colour) const { return Expand(*this, setBackground, colour); }

std::string TerminalCapabilities::InsertCharacters(int count) const {
  if (!parmIch.empty() && (count > 1 || insertCharacter.empty())) return Expand(*this, parmIch, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += insertCharacter;
  return out;
}

std::string TerminalCapabilities::ColumnAddress(int column0) const { return Expand(*this, columnAddress, column0); }

std::string TerminalCapabilities::RowAddress(int row0) const { return Expand(*this, rowAddress, row0); }

std::string TerminalCapabilities::Right(int count) const {
  if (count == 1 && !cursorRight.empty()) return cursorRight;
  return Expand(*this, parmRight, count);
}

std::string TerminalCapabilities::Left(int count) const {
  if (count == 1 && !cursorLeft.empty()) return cursorLeft;
  return Expand(*this, parmLeft, count);
}

std::string TerminalCapabilities::EraseCharacters(int count) const { return Expand(*this, eraseChars, count); }

// The parameterised form for several lines (or where the single one is
// missing), else the single one as often as asked.
std::string TerminalCapabilities::InsertLines(int count) const {
  if (!parmInsertLine.empty() && (count > 1 || insertLine.empty())) return Expand(*this, parmInsertLine, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += insertLine;
  return out;
}

std::string TerminalCapabilities::DeleteLines(int count) const {
  if (!parmDeleteLine.empty() && (count > 1 || deleteLine.empty())) return Expand(*this, parmDeleteLine, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += deleteLine;
  return out;
}

bool TerminalCapabilities::CanMoveLines() const {
  return (!insertLine.empty() || !parmInsertLine.empty()) && (!deleteLine.empty() || !parmDeleteLine.empty());
}

bool TerminalCapabilities::CanScroll() const {
  return !changeScrollRegion.empty() && !scrollForward.empty() && !scrollReverse.empty();
}

bool TerminalCapabilities::CanInsert() const {
  return (!enterInsertMode.empty() && !exitInsertMode.empty()) || !insertCharacter.empty() || !parmIch.empty();
}

bool LoadTerminalCapabilities(const char* termName, TerminalCapabilities& caps, std::string& error) {
  const char* name = termName != nullptr ? termName : std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    error = "het terminaltype is onbekend (TERM is niet gezet)";
    return false;
  }
  int status = 0;
  TERMINAL* previous = cur_term;
  // The descriptor serves only ncurses' own size query, which is not used here.
  if (setupterm(name, STDOUT_FILENO, &status) != OK) {
    error = "het terminaltype \"" + Printable(name) + "\" is onbekend";
    return false;
  }
  auto entry = std::make_shared<TerminalEntry>();
  entry->term = cur_term;
  caps = TerminalCapabilities{};
  caps.entry = entry;
  CopyStrings(caps);
  if (previous != nullptr) set_curterm(previous);
  if (caps.cursorAddress.empty()) {
    error = "de terminal \"" + Printable(name) + "\" kan de cursor niet plaatsen";
    return false;
  }
  return true;
}

}  // namespace platform
