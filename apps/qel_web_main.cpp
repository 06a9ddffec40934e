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
#include "platform/system/option_reader.hpp"

namespace {

constexpr platform::OptionRule kOptions[] = {
    {"--single-file", false},
    {"--font", true},
};

// The call's words into request; false for a wrong call.
bool ReadCall(const std::vector<std::string>& args, hosts::WebExport& request) {
  const platform::OptionCall call = platform::ReadOptions(args, kOptions, platform::OptionsEnd::AtDoubleDash);
  if (call.FirstWrong() != nullptr || call.operands.size() != 2) return false;
  request.singleFile = call.Has("--single-file");
  if (const platform::GivenOption* font = call.Last("--font")) request.font = font->value;
  request.disk = call.operands[0];
  request.target = call.operands[1];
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
