// qel-web: the site writer of qel --web, started by qel in its place (never
// by hand; it alone of qel's programs links FreeType, libpng and zlib, for
// the glyphs of the chosen font, so qel starts without them):
//   qel-web [--single-file] [--font FILE] DISKETTE DOEL
// Its messages are qel's ("qel: ..."). Exit code 0, or 2 for a disk that
// cannot be read, a target that is not to be touched, a missing font or
// player, and a wrong call.
#include <string>
#include <vector>

#include "apps/version.hpp"
#include "hosts/web_export.hpp"
#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"

namespace {

// The call's words into request; false for a wrong call.
bool ReadCall(const std::vector<std::string>& args, hosts::WebExport& request) {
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

}  // namespace

int main(int argc, char** argv) {
  hosts::WebExport request;
  if (!ReadCall({argv + (argc > 0 ? 1 : 0), argv + argc}, request)) {
    launcher::Report(launcher::kWebArguments);
    return launcher::kExitUnreadableDisk;
  }
  std::string version = apps::VersionLine("qel");
  version.pop_back();
  request.generator = version;
  return hosts::ExportWeb(request);
}
