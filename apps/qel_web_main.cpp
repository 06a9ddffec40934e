// qel-web: the site writer of qel --web, started by qel in its place (never
// by hand; it alone of qel's programs links FreeType, libpng and zlib, for
// the glyphs of the chosen font and the pictures, so qel starts without them):
//   qel-web [--single-file] [--font FILE] [-j N] [--url URL] [--from LIST [-0]] DISKETTE... DOEL
//   qel-web --png [--font FILE] DISKETTE PNG            (qel --png)
//   qel-web --png-text [-c SET] [--font FILE] -- FILE [PNG]   (tavrex --png)
// Its messages are qel's ("qel: ..."), tavrex's for --png-text. Exit code
// 0; 1 when disks of a collection were left out; or 2 for a disk that
// cannot be read, a target that is not to be touched, a missing font or
// player, and a wrong call (tavrex --png: 1).
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "apps/web_export.hpp"
#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"

namespace {

struct Call {
  apps::WebExport web;
  apps::PngExport png;
  bool picture = false;
  std::vector<std::string> names;
};

// The value of an option given as "--name VALUE" or "--name=VALUE" (or
// "-jN"); false when arg is not that option.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value,
               bool& missing) {
  const std::string_view arg = args[i];
  const bool long_ = name.starts_with("--");
  if (long_ && arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
  } else if (arg == name) {
    missing = ++i == args.size();
    if (!missing) value = args[i];
  } else if (!long_ && arg.starts_with(name) && arg.size() > name.size()) {
    value = arg.substr(name.size());
  } else {
    return false;
  }
  return true;
}

// The call's words; false for a wrong call.
bool ReadCall(const std::vector<std::string>& args, Call& call) {
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    bool missing = false;
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--single-file") {
      call.web.singleFile = true;
    } else if (options && arg == "-0") {
      call.web.nulSeparated = true;
    } else if (options && (arg == "--png" || arg == "--png-text")) {
      call.picture = true;
      call.png.file = arg == "--png-text";
    } else if (options && TakeValue(args, i, "--font", value, missing)) {
      call.web.font = call.png.font = value;
    } else if (options && TakeValue(args, i, "-c", value, missing)) {
      call.png.charset = value;
    } else if (options && TakeValue(args, i, "--from", value, missing)) {
      call.web.from = value;
    } else if (options && TakeValue(args, i, "--url", value, missing)) {
      call.web.url = value;
    } else if (options && (TakeValue(args, i, "-j", value, missing) || TakeValue(args, i, "--jobs", value, missing))) {
      char* end = nullptr;
      const long jobs = std::strtol(value.c_str(), &end, 10);
      if (missing || end == value.c_str() || *end != '\0' || jobs < 1 || jobs > 1024) return false;
      call.web.jobs = static_cast<int>(jobs);
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      return false;
    } else {
      call.names.push_back(arg);
    }
    if (missing) return false;
  }
  return true;
}

// The names as the picture's source and target.
bool PictureCall(Call& call) {
  const std::size_t least = call.png.file ? 1 : 2;
  if (call.names.size() < least || call.names.size() > 2) return false;
  call.png.source = call.names[0];
  if (call.names.size() == 2) call.png.target = call.names[1];
  return true;
}

// The names as the disks and the target (the last); "-" among the disks reads the list from standard input.
bool SiteCall(Call& call) {
  if (call.names.size() < (call.web.from.empty() ? 2u : 1u)) return false;
  call.web.target = call.names.back();
  call.names.pop_back();
  for (const std::string& name : call.names) {
    if (name == "-") call.web.from.assign(1, '-');
    else call.web.disks.push_back(name);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Call call;
  const bool read = ReadCall({argv + (argc > 0 ? 1 : 0), argv + argc}, call);
  if (read && call.picture && PictureCall(call)) return apps::ExportPng(call.png);
  if (!read || call.picture || !SiteCall(call)) {
    if (call.png.file) {
      std::fputs("tavrex: --png wil een bestand en eventueel de naam van het plaatje: tavrex --png BESTAND [PNG]\n", stderr);
      return 1;
    }
    launcher::Report(call.picture ? launcher::kPngArguments : launcher::kWebArguments);
    return launcher::kExitUnreadableDisk;
  }
  return apps::ExportWeb(call.web, QEL_WEB_FROM_LIBEXEC);
}
