// qel-web: the site writer of qel --web, started by qel in its place (never
// by hand; it alone of qel's programs links FreeType, libpng and zlib, for
// the glyphs of the chosen font, so qel starts without them):
//   qel-web [--single-file] [--font FILE] DISKETTE DOEL
//   qel-web --png-file [--font FILE] -- FILE [PNG]     (tavrex --png)
// Its messages are qel's ("qel: ..."), and tavrex's for tavrex's call. Exit
// code 0, or 2 for a disk that cannot be read, a target that is not to be
// touched, a missing font or player, and a wrong call; tavrex's call ends
// as tavrex does (1 after its message).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "apps/art_png.hpp"
#include "apps/web_export.hpp"
#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"

namespace {

// The call's words into request; false for a wrong call.
bool ReadCall(const std::vector<std::string>& args, apps::WebExport& request) {
  std::vector<std::string> names;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--single-file") {
      request.singleFile = true;
    } else if (options && arg.starts_with("--font=")) {
      request.font = arg.substr(7);
    } else if (options && arg == "--font") {
      if (++i == args.size()) return false;
      request.font = args[i];
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      return false;
    } else {
      names.push_back(arg);
    }
  }
  if (names.size() != 2) return false;
  request.disk = names[0];
  request.target = names[1];
  return true;
}

// tavrex --png's call: [--font FILE] -- FILE [PNG]; 1 for a wrong one.
int PngOfFile(const std::vector<std::string>& args) {
  std::string font;
  std::size_t i = 0;
  if (args.size() >= 2 && args[0] == "--font") {
    font = args[1];
    i = 2;
  }
  if (i >= args.size() || args[i] != "--" || args.size() - i - 1 < 1 || args.size() - i - 1 > 2) {
    std::fputs("tavrex: qel-web --png-file [--font BESTAND] -- BESTAND [PNG]\n", stderr);
    return 1;
  }
  return apps::FilePng(args[i + 1], i + 2 < args.size() ? args[i + 2] : std::string(), font);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--png-file") return PngOfFile({argv + 2, argv + argc});
  apps::WebExport request;
  if (!ReadCall({argv + (argc > 0 ? 1 : 0), argv + argc}, request)) {
    launcher::Report(launcher::kWebArguments);
    return launcher::kExitUnreadableDisk;
  }
  return apps::ExportWeb(request, QEL_WEB_FROM_LIBEXEC);
}
