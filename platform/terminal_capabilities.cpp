// Reading a terminfo entry through ncurses' terminfo layer. The entry is
// loaded, its strings are copied, and it is freed again, so nothing of
// ncurses' global terminal state outlives the call.
#include "platform/terminal_capabilities.hpp"

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace platform {

namespace {

// tigetstr answers null for a capability the entry lacks and -1 for a name that is no string
// capability; both become an empty string, so callers need only test empty(). The value is copied
// because the pointer belongs to an entry that LoadTerminalCapabilities frees.
std::string StringCap(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// An absent capability expands to nothing. The result is copied at once, since tiparm returns a
// buffer ncurses uses again. One-parameter strings simply ignore b.
std::string Expand(const std::string& cap, int a, int b = 0) {
  if (cap.empty()) return {};
  const char* out = tiparm(cap.c_str(), a, b);
  return out == nullptr ? std::string() : std::string(out);
}

struct KeyCapName {
  const char* name;
  KeyCode key;
};

// The names ending in 5 are extended ones, outside the standard terminfo set; an entry without
// them adds no key.
constexpr KeyCapName kKeyCaps[] = {
    {"kcuu1", kKeyUp},      {"kcud1", kKeyDown},       {"kcub1", kKeyLeft},     {"kcuf1", kKeyRight},
    {"khome", kKeyHome},    {"kend", kKeyEnd},         {"kpp", kKeyPgUp},       {"knp", kKeyPgDn},
    {"kich1", kKeyIns},     {"kdch1", kKeyDel},        {"kf1", kKeyF1},         {"kf2", kKeyF2},
    {"kf3", kKeyF3},        {"kf4", kKeyF4},           {"kf5", kKeyF5},         {"kf6", kKeyF6},
    {"kf7", kKeyF7},        {"kf8", kKeyF8},           {"kf9", kKeyF9},         {"kf10", kKeyF10},
    {"kLFT5", kKeyCtrlLeft}, {"kRIT5", kKeyCtrlRight}, {"kHOM5", kKeyCtrlHome}, {"kEND5", kKeyCtrlEnd},
    {"kPRV5", kKeyCtrlPgUp}, {"kNXT5", kKeyCtrlPgDn},
};

void CopyStrings(TerminalCapabilities& caps) {
  caps.clearScreen = StringCap("clear");
  caps.cursorAddress = StringCap("cup");
  caps.changeScrollRegion = StringCap("csr");
  caps.scrollForward = StringCap("ind");
  caps.scrollReverse = StringCap("ri");
  caps.parmIndex = StringCap("indn");
  caps.parmRindex = StringCap("rin");
  caps.exitAttributeMode = StringCap("sgr0");
  caps.setForeground = StringCap("setaf");
  caps.setBackground = StringCap("setab");
  caps.enterBold = StringCap("bold");
  caps.enterBlink = StringCap("blink");
  caps.enterReverse = StringCap("rev");
  caps.cursorInvisible = StringCap("civis");
  caps.cursorNormal = StringCap("cnorm");
  caps.enterCaMode = StringCap("smcup");
  caps.exitCaMode = StringCap("rmcup");
  caps.ringBell = StringCap("bel");
  // An entry without bel still gets a bell: the control character itself.
  if (caps.ringBell.empty()) caps.ringBell.assign(1, '\a');
  // Negative when the entry names no number of colours, so test with "less than", not against 0.
  caps.colors = tigetnum("colors");
  // tigetflag gives -1 for a name that is no flag, hence > 0 rather than a plain truth test.
  caps.autoRightMargin = tigetflag("am") > 0;
  caps.eatNewlineGlitch = tigetflag("xenl") > 0;
  caps.backColorErase = tigetflag("bce") > 0;
  caps.keys.clear();
  for (const KeyCapName& entry : kKeyCaps) {
    std::string bytes = StringCap(entry.name);
    if (!bytes.empty()) caps.keys.push_back({bytes, entry.key});
  }
}

}  // namespace

std::string TerminalCapabilities::MoveTo(int row0, int column0) const {
  return Expand(cursorAddress, row0, column0);
}

std::string TerminalCapabilities::ScrollRegion(int top0, int bottom0) const {
  return Expand(changeScrollRegion, top0, bottom0);
}

// ScrollUp(3) is one indn string where the terminal has it, else ind three times. A count of 1
// goes by ind even if indn exists, and 0 gives nothing.
std::string TerminalCapabilities::ScrollUp(int count) const {
  if (count > 1 && !parmIndex.empty()) return Expand(parmIndex, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += scrollForward;
  return out;
}

std::string TerminalCapabilities::ScrollDown(int count) const {
  if (count > 1 && !parmRindex.empty()) return Expand(parmRindex, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += scrollReverse;
  return out;
}

std::string TerminalCapabilities::Foreground(int colour) const { return Expand(setForeground, colour); }

std::string TerminalCapabilities::Background(int colour) const { return Expand(setBackground, colour); }

// Asks for the single-row strings only: ScrollUp and ScrollDown can build any count from them.
bool TerminalCapabilities::CanScroll() const {
  return !changeScrollRegion.empty() && !scrollForward.empty() && !scrollReverse.empty();
}

bool LoadTerminalCapabilities(const char* termName, TerminalCapabilities& caps, std::string& error) {
  // With a status to fill, setupterm returns an error; given null it would print a message and end
  // the program.
  int status = 0;
  // setupterm replaces cur_term, so the old one is kept to be put back.
  TERMINAL* previous = cur_term;
  // The descriptor only serves ncurses' size query, which is not used here.
  if (setupterm(termName, STDOUT_FILENO, &status) != OK) {
    const char* name = termName != nullptr ? termName : getenv("TERM");
    error = std::string("unknown terminal type \"") + (name != nullptr ? name : "") + "\"";
    return false;
  }
  CopyStrings(caps);
  // Only after CopyStrings, as this frees the strings it reads.
  del_curterm(cur_term);
  set_curterm(previous);
  // The one capability that is required. caps is already filled here, so callers must go by the
  // result.
  if (caps.cursorAddress.empty()) {
    error = "the terminal cannot position the cursor";
    return false;
  }
  return true;
}

}  // namespace platform
