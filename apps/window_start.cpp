// The window's options and its start.
#include "apps/window_start.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/pc/no_color.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/system/system_text.hpp"

namespace apps {

namespace {

// The value of an option given as "--name=value" or "--name value".
bool OptionValue(std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value,
                 bool& missing) {
  // arg refers into args and is not used once i moves on. The "=" form leaves i alone; the
  // two-word form leaves it on the value, so the caller's ++i steps past both.
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (arg != name) return false;
  missing = i + 1 >= args.size();
  if (!missing) value = args[++i];
  return true;
}

// The folder as text keeps its meaning if the program changes folder later. When getcwd fails, as
// for a path that does not fit the buffer, "." stands in and follows the current folder.
std::string StartFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

}  // namespace

// The extern declaration in the header lets other files link to this; a const at namespace level
// is otherwise private to its file.
const std::string_view kWindowHelp =
    "  --window        toon alles in een eigen venster, pixel voor pixel als op een VGA-scherm\n"
    "  --font BESTAND  lettertype voor het venster: TrueType of PSF (ook .psf.gz);\n"
    "                  standaard /usr/share/fonts/pc/Px_IBM_VGA8.ttf (pakket fonts-pc)\n"
    "  --scale N       het beeld N keer vergroot (standaard: zo groot als op het scherm past)\n"
    "  --aspect 4:3    het beeld in de vorm van een VGA-monitor (standaard 1:1, vierkante punten)\n"
    "  In het venster: Alt-Enter volledig scherm, PrtSc of Ctrl-Shift-S schermafdruk (PNG in de\n"
    "  map waar het programma gestart is), Ctrl-Shift-C de tekst van het scherm naar het klembord.\n";

// Takes options up to the first other word and erases them only after all were good, so a failed
// call leaves args whole but may have changed request. A repeated option overrides the earlier
// one: "--scale 2 --scale 3" gives 3.
bool TakeWindowOptions(std::vector<std::string>& args, WindowRequest& request, std::string& error) {
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string option = args[i];
    std::string value;
    bool missing = false;
    if (option == "--window") {
      request.window = true;
      continue;
    }
    if (OptionValue(args, i, "--font", value, missing)) {
      request.font = value;
    } else if (OptionValue(args, i, "--scale", value, missing)) {
      char* end = nullptr;
      const long scale = std::strtol(value.c_str(), &end, 10);
      // An empty value, trailing characters as in "4x", and anything outside 1 to 16 are refused,
      // so the 0 that request starts with cannot be asked for by hand.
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
      request.aspect = value == "4:3" ? platform::Aspect::FourThree : platform::Aspect::Square;
    } else {
      break;
    }
    // Tested after the chain, because a missing value leaves value empty and the checks above let
    // it through to here.
    if (missing) {
      error = option + " wil een waarde";
      return false;
    }
    request.window = true;
  }
  args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

// The font is loaded before the window opens, so a bad font ends the call with no window made. The
// fields set below replace what the caller put in options; its other fields go to OpenWindow as
// they came.
std::unique_ptr<platform::WindowConsole> StartWindow(const WindowRequest& request, std::string_view program,
                                                     platform::WindowOptions options) {
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, options.glyphs, message)) {
    std::fprintf(stderr, "%s: %s\n", std::string(program).c_str(), message.c_str());
    return nullptr;
  }
  options.scale = request.scale;
  options.aspect = request.aspect;
  options.monochrome = platform::NoColorAsked();
  options.screenshotFolder = StartFolder();
  options.screenshotPrefix = std::string(program);
  // options is moved from here and may not be read afterwards. message is used again, now for the
  // reason the window failed.
  std::unique_ptr<platform::WindowConsole> console = platform::OpenWindow(std::move(options), message);
  if (!console) std::fprintf(stderr, "%s: %s\n", std::string(program).c_str(), message.c_str());
  return console;
}

}  // namespace apps
