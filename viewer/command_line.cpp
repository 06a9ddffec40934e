// Reading the command line: options first, in any order, then the files.
#include "viewer/command_line.hpp"

namespace viewer {

namespace {

bool AsksForUsage(const std::string& argument) { return argument.find('?') != std::string::npos; }

CommandLine Refuse(std::string why) {
  CommandLine refused;
  refused.action = Action::Refused;
  refused.error = std::move(why);
  return refused;
}

// The value of -c in arguments[i] (or the next one); false when it has none.
bool TakeCharset(const std::vector<std::string>& arguments, std::size_t& i, std::string& charset) {
  const std::string& a = arguments[i];
  if (a.starts_with("--tekenset=")) {
    charset = a.substr(11);
  } else if (a.starts_with("-c") && a.size() > 2) {
    charset = a.substr(2);
  } else if (i + 1 < arguments.size()) {
    charset = arguments[++i];
  } else {
    return false;
  }
  return !charset.empty();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (!arguments.empty() && AsksForUsage(arguments[0])) {
    line.action = Action::Usage;
    return line;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    line.action = Action::Version;
    return line;
  }
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a.size() < 2 || a[0] != '-') break;  // "-" and every name are files
    if (a == "-h" || a == "--help") {
      line.action = Action::Help;
      return line;
    }
    const Action out = a == "--utf8" ? Action::Utf8 : a == "--html" ? Action::Html : a == "--png" ? Action::Png : Action::View;
    if (out != Action::View) {
      if (line.action != Action::View && line.action != out) return Refuse("--utf8, --html en --png gaan niet samen");
      line.action = out;
    } else if (a == "--text") {
      line.asText = true;
    } else if (a == "-c" || a.starts_with("-c") || a == "--tekenset" || a.starts_with("--tekenset=")) {
      if (!TakeCharset(arguments, i, line.charset)) return Refuse("-c heeft de naam van een tekenset nodig");
    } else {
      return Refuse("onbekende optie " + a + " (tavrex --help toont de opties)");
    }
  }
  line.files.assign(arguments.begin() + static_cast<long>(i), arguments.end());
  if (!line.files.empty() && AsksForUsage(line.files[0])) {
    CommandLine usage;
    usage.action = Action::Usage;
    return usage;
  }
  const bool out = line.action == Action::Utf8 || line.action == Action::Html;
  if (out && line.files.size() != 1) return Refuse("geef precies een bestand om uit te schrijven (- voor de standaardinvoer)");
  if (line.action == Action::Png && (line.files.empty() || line.files.size() > 2)) {
    return Refuse("--png wil een plaat en eventueel de naam van het plaatje: tavrex --png BESTAND [PNG]");
  }
  return line;
}

}  // namespace viewer
