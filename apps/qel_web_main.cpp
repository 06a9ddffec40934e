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

#include "apps/version.hpp"
#include "hosts/art_png.hpp"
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
constexpr platform::OptionRule kPngOptions[] = {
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

// tavrex --png's call, after --png-file: [--font FILE] -- FILE [PNG].
int PngOfFile(const std::vector<std::string>& args) {
  const platform::OptionCall call = platform::ReadOptions(args, kPngOptions, platform::OptionsEnd::AtFirstOperand);
  if (call.FirstWrong() != nullptr || call.operands.empty() || call.operands.size() > 2) {
    std::fputs("tavrex: qel-web --png-file [--font BESTAND] -- BESTAND [PNG]\n", stderr);
    return 1;
  }
  const platform::GivenOption* font = call.Last("--font");
  return hosts::FilePng(call.operands[0], call.operands.size() > 1 ? call.operands[1] : std::string(),
                        font != nullptr ? font->value : std::string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--png-file") return PngOfFile({argv + 2, argv + argc});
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
