// The window's options, and the hand-over to the window program by execv.
#include "apps/window_choice.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/system/system_text.hpp"

namespace apps {

namespace {

// The value of an option given as "--name=value" or "--name value".
bool OptionValue(std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value,
                 bool& missing) {
  // The length test comes first, so reading the byte after the name stays inside the word.
  // "--font=" gives an empty value that still counts as given; "--fonts" matches neither form.
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (arg != name) return false;
  // A name in last place still returns true, with missing set, so the caller can tell a lacking
  // value from an unknown word. Otherwise i moves on to the value, which is taken as it stands,
  // even if it begins with dashes.
  missing = i + 1 >= args.size();
  if (!missing) value = args[++i];
  return true;
}

}  // namespace

const std::string_view kWindowHelp =
    "Venster:\n"
    "  --window        alles in een eigen venster, als op een VGA-scherm\n"
    "  --font BESTAND  lettertype (TrueType of PSF, ook .psf.gz); standaard\n"
    "                  /usr/share/fonts/pc/Px_IBM_VGA8.ttf uit het pakket fonts-pc\n"
    "  --scale N       het beeld N keer zo groot (standaard: zo groot als past)\n"
    "  --aspect 4:3    in de vorm van een VGA-monitor (standaard 1:1)\n"
    "In het venster: Alt-Enter volledig scherm; PrtSc of Ctrl-Shift-S een\n"
    "schermafdruk (PNG, in de map waar het programma gestart is); Ctrl-Shift-C de\n"
    "tekst van het scherm naar het klembord; het muiswiel schuift als de pijltjes.\n"
    "Sluiten stopt alles (afsluitwaarde 130).\n";

// Stops at the first word that is no window option; i is then the number of words taken. With
// "--scale 2 a.img", given receives two words and args keeps "a.img". On an error args stays
// whole, though request may already hold earlier options.
bool TakeWindowOptions(std::vector<std::string>& args, WindowRequest& request, std::string& error) {
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::size_t first = i;
    const std::string option = args[i];
    std::string value;
    bool missing = false;
    if (option == "--window") {
    } else if (OptionValue(args, i, "--font", value, missing)) {
      request.font = value;
    } else if (OptionValue(args, i, "--scale", value, missing)) {
      char* end = nullptr;
      const long scale = std::strtol(value.c_str(), &end, 10);
      // The number must fill the whole value, so "2x" is refused; one too large for long comes
      // back as LONG_MAX and fails the range. A missing value passes by here to get its own
      // message below.
      if (!missing && (value.empty() || *end != '\0' || scale < 1 || scale > 16)) {
        error = "--scale wil een geheel getal van 1 tot en met 16";
        return false;
      }
      request.scale = static_cast<int>(scale);
    } else if (OptionValue(args, i, "--aspect", value, missing)) {
      if (!missing && value != "4:3" && value != "1:1") {
        error = "--aspect wil 4:3 of 1:1";
        return false;
      }
      request.fourThree = value == "4:3";
    } else {
      break;
    }
    if (missing) {
      error = option + " wil een waarde";
      return false;
    }
    request.window = true;
    request.given.insert(request.given.end(), args.begin() + static_cast<std::ptrdiff_t>(first),
                         args.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

// True when a display is named and standard input or output is no terminal; one of the two is
// enough. A variable set to nothing counts as unset.
bool WindowWithoutAsking() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool display = (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
  return display && (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO));
}

// Returns only on failure, after a message, since a successful execv replaces the process. For
// "--scale 2 a.img" given to qel the words are: qel-window qel --scale 2 --window -- a.img.
void HandOverToWindow(const std::string& windowProgram, std::string_view program, const WindowRequest& request,
                      const std::vector<std::string>& args) {
  if (windowProgram.empty()) {
    std::fprintf(stderr,
                 "%s: deze uitgave heeft geen venster: qel-window ontbreekt (installeer het pakket qel-window, "
                 "of bouw qel met SDL2 en FreeType)\n",
                 std::string(program).c_str());
    return;
  }
  std::vector<std::string> words = {"qel-window", std::string(program)};
  words.insert(words.end(), request.given.begin(), request.given.end());
  words.emplace_back("--window");
  words.emplace_back("--");
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words may not change from here until execv; the null
  // after them marks the end of the list.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Text still in stdio's buffers would be lost when execv replaces the program.
  std::fflush(nullptr);
  execv(windowProgram.c_str(), argv.data());
  const std::string line = std::string(program) + ": " + platform::Printable(windowProgram) +
                           " is niet te starten: " + platform::ReasonText(errno) + "\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace apps
