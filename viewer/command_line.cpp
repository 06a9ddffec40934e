// Reading the command line: options first, in any order, then the files
// (the platform's option syntax, the options ending at the first file).
#include "viewer/command_line.hpp"

#include "platform/system/option_reader.hpp"
#include "toolkit/files.hpp"

namespace viewer {

namespace {

constexpr platform::OptionRule kOptions[] = {
    {"--help", false, "-h"},
    {"--utf8", false},
    {"--html", false},
    {"--plain", false},
    {"--png", false},
    {"--text", false},
    {"-c", true, "--tekenset"},
    {"--font-file", true},
};

// A "?" asked for the usage where no file name could hold one (on DOS); a
// Linux name may, so the argument is a file wherever the viewer finds one of
// that name.
bool AsksForUsage(const std::string& argument) {
  if (argument.find('?') == std::string::npos) return false;
  std::string found;
  return !toolkit::LocateFile(argument, found);
}

// Starts from a fresh CommandLine, so options read before the mistake are not passed on.
CommandLine Refuse(std::string why) {
  CommandLine refused;
  refused.action = Action::Refused;
  refused.error = std::move(why);
  return refused;
}

CommandLine Only(Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && AsksForUsage(arguments[0])) return Only(Action::Usage);
  if (arguments.size() == 1 && arguments[0] == "--version") return Only(Action::Version);
  platform::OptionCall call = platform::ReadOptions(arguments, kOptions, platform::OptionsEnd::AtFirstOperand);
  CommandLine line;
  // The options in the order given: the first that decides the call wins.
  for (const platform::GivenOption& option : call.options) {
    if (option.name == "--help") return Only(Action::Help);
    const Action out = option.name == "--utf8"   ? Action::Utf8
                       : option.name == "--html" ? Action::Html
                       : option.name == "--png"  ? Action::Png
                                                 : Action::View;
    if (out != Action::View) {
      if (line.action != Action::View && line.action != out) return Refuse("--utf8, --html en --png gaan niet samen");
      line.action = out;
    } else if (option.name == "--text") {
      line.asText = true;
    } else if (option.name == "--plain") {
      line.plain = true;
    } else if (option.name == "-c") {
      if (option.valueMissing || option.value.empty()) return Refuse("-c heeft de naam van een tekenset nodig");
      line.charset = option.value;
    } else if (option.name == "--font-file") {
      if (option.valueMissing || option.value.empty()) return Refuse("--font-file heeft het adres van een lettertype nodig");
      line.fontFile = option.value;
    } else {
      return Refuse("onbekende optie " + option.word + " (tavrex --help toont de opties)");
    }
  }
  line.files = std::move(call.operands);
  if (!line.fontFile.empty() && line.action != Action::Html) return Refuse("--font-file hoort bij --html");
  // The text out and a named set never take their file for a question.
  const bool out = line.action == Action::Utf8 || line.action == Action::Html;
  if (!out && line.charset.empty() && !line.files.empty() && AsksForUsage(line.files[0])) return Only(Action::Usage);
  if (out && line.files.size() != 1) return Refuse("geef precies een bestand om uit te schrijven (- voor de standaardinvoer)");
  if (line.action == Action::Png && (line.files.empty() || line.files.size() > 2)) {
    return Refuse("--png wil een bestand en eventueel de naam van het plaatje: tavrex --png BESTAND [PNG]");
  }
  return line;
}

}  // namespace viewer
