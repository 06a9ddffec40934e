// The window's options read by the platform's option syntax, and the
// hand-over to the window program by exec.
#include "hosts/window_choice.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/system/process_spawn.hpp"
#include "platform/system/system_text.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace hosts {

namespace {

// The flag says whether the option takes a value. This one table serves ReadOptions,
// kWindowOptions and the filter in TakeWindowRequest. An option added here needs a branch in
// TakeTerminalOption or TakeOption too: without one it is accepted without effect of its own, yet
// still asks for the window.
constexpr platform::OptionRule kWindowRules[] = {
    {"--window", false},
    {"--font", true},
    {"--scale", true},
    {"--aspect", true},
    // The terminal's: they ask for no window.
    {"--terminal-colours", false},
    {"--pixels", false},
    {"--cells", false},
    {"--in-terminal", true},
};

// Takes the terminal's options; false for any other.
bool TakeTerminalOption(const platform::GivenOption& option, WindowRequest& request) {
  if (option.name == "--terminal-colours") {
    request.terminalColours = true;
  } else if (option.name == "--pixels" || option.name == "--cells") {
    // Each of the two overwrites the other, so the last one given wins.
    request.pictures = option.name == "--pixels" ? WindowRequest::Pictures::Pixels : WindowRequest::Pictures::Cells;
  } else if (option.name == "--in-terminal") {
    request.inTerminal = option.value;
  } else {
    return false;
  }
  return true;
}

// The window's wish in one option; false with a message for a bad value.
bool TakeOption(const platform::GivenOption& option, WindowRequest& request, std::string& error) {
  // Checked before the names, so the branches below can rely on a value being there for the
  // options that need one.
  if (option.valueMissing) {
    error = option.word + " wil een waarde";
    return false;
  }
  if (option.name == "--font") {
    request.font = option.value;
  } else if (option.name == "--scale") {
    char* end = nullptr;
    const long scale = std::strtol(option.value.c_str(), &end, 10);
    // strtol stops at the first character that is no digit, so "4x" leaves end at the x and is
    // refused. An empty value leaves end at the terminating NUL and needs its own test. A number
    // too large for long comes back as the largest long and fails the upper bound.
    if (option.value.empty() || *end != '\0' || scale < 1 || scale > 16) {
      error = "--scale wil een geheel getal van 1 tot en met 16";
      return false;
    }
    request.scale = static_cast<int>(scale);
  } else if (option.name == "--aspect") {
    if (option.value != "4:3" && option.value != "1:1") {
      error = "--aspect wil 4:3 of 1:1";
      return false;
    }
    request.fourThree = option.value == "4:3";
  }
  // --window has no branch above: it arrives here unchanged, and its place in given is what asks
  // for the window.
  return true;
}

}  // namespace

const std::span<const platform::OptionRule> kWindowOptions = kWindowRules;

const std::string_view kWindowHelp =
    "Venster:\n"
    "  --window        alles in een eigen venster, als op een VGA-scherm\n"
    "  --font BESTAND  lettertype (TrueType of PSF, ook .psf.gz); standaard\n"
    "                  /usr/share/fonts/pc/Px_IBM_VGA9.ttf uit het pakket fonts-pc\n"
    "  --scale N       het beeld N keer zo groot, hoogstens zo groot als op het\n"
    "                  scherm past (standaard: zo groot als past)\n"
    "  --aspect 4:3    in de vorm van een VGA-monitor (standaard 1:1)\n"
    "In het venster: Alt-Enter volledig scherm; PrtSc of Ctrl-Shift-S een\n"
    "schermafdruk (PNG, naar het programma genoemd: qel-JJJJMMDD-UUMMSS.png, in de\n"
    "map waar het programma gestart is); Ctrl-Shift-C de tekst van het scherm naar\n"
    "het klembord; het muiswiel schuift als de pijltjes.\n"
    "Sluiten stopt alles (afsluitwaarde 130).\n"
    "Terminal:\n"
    "  --terminal-colours  de eigen kleuren van de terminal, ook waar die de\n"
    "                  kleuren van de VGA precies kan tonen (24 bits)\n"
    "  --pixels        de punten van de VGA in de terminal (Sixel of de beelden van\n"
    "                  kitty); zonder --pixels of --cells wordt de terminal gevraagd\n"
    "  --cells         tekens in de terminal, ook waar die beelden kan tekenen\n";

bool TakeWindowRequest(const platform::OptionCall& call, WindowRequest& request, std::string& error) {
  std::vector<platform::GivenOption> given;
  for (const platform::GivenOption& option : call.options) {
    const bool ours = std::any_of(std::begin(kWindowRules), std::end(kWindowRules),
                                  [&option](const platform::OptionRule& rule) { return rule.name == option.name; });
    // call may also hold the program's own options, which are passed over here. The terminal's
    // options are taken into request but kept out of given, so by themselves they open no window.
    if (!ours || TakeTerminalOption(option, request)) continue;
    // A refusal leaves the options before it already stored in request, while window and
    // request.given are still untouched.
    if (!TakeOption(option, request, error)) return false;
    given.push_back(option);
  }
  if (given.empty()) return true;
  // With --scale 2 and --cells together, scale becomes 2 and pictures Cells, but only the words of
  // --scale are added to given. They are appended, so words from an earlier call stay in front.
  request.window = true;
  const std::vector<std::string> words = platform::OptionWords(given);
  request.given.insert(request.given.end(), words.begin(), words.end());
  return true;
}

bool TakeWindowOptions(std::vector<std::string>& args, WindowRequest& request, std::string& error) {
  // Reading ends at the first word the table does not know; that word and what follows come back
  // as operands. args is replaced only once the options have been accepted.
  platform::OptionCall call = platform::ReadOptions(args, kWindowRules, platform::OptionsEnd::AtFirstStranger);
  if (!TakeWindowRequest(call, request, error)) return false;
  args = std::move(call.operands);
  return true;
}

void ApplyTerminalOptions(const WindowRequest& request) {
  // Without the option the variable is left as it is, so a value inherited from the environment
  // still holds.
  if (request.terminalColours) setenv(platform::kTerminalColoursVariable, "1", 1);
}

bool WindowWithoutAsking() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool display = (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
  // One end away from the terminal is enough: with DISPLAY set and standard input redirected from
  // a file this is true. A display variable that is set but empty counts as absent.
  return display && (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO));
}

void HandOverToWindow(const std::string& windowProgram, std::string_view program, const WindowRequest& request,
                      const std::vector<std::string>& args, const std::vector<std::string>& options) {
  if (windowProgram.empty()) {
    std::fprintf(stderr,
                 "%s: deze uitgave heeft geen venster: qel-window ontbreekt (installeer het pakket qel-window, "
                 "of bouw qel met SDL2 en FreeType)\n",
                 std::string(program).c_str());
    return;
  }
  // The first word is the new program's argv[0], the second tells it which program it stands in
  // for.
  std::vector<std::string> words = {"qel-window", std::string(program)};
  words.insert(words.end(), request.given.begin(), request.given.end());
  // Added even when given is empty, as after a start where WindowWithoutAsking decided and no
  // option was typed.
  words.emplace_back("--window");
  words.insert(words.end(), options.begin(), options.end());
  // Ends the options, so that an argument beginning with a dash, such as a disk named -x, is not
  // read as one.
  words.emplace_back("--");
  words.insert(words.end(), args.begin(), args.end());
  // On success the process is replaced and nothing below runs; reaching the next line means the
  // exec failed, with errno holding the reason. The caller then still has to choose the exit code.
  platform::ExecInPlace(windowProgram, std::move(words));
  const std::string line = std::string(program) + ": " + platform::Printable(windowProgram) +
                           " is niet te starten: " + platform::ReasonText(errno) + "\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace hosts
