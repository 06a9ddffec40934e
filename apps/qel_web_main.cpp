// qel-web: the site writer of qel --web, started by qel in its place (never
// by hand; it alone of qel's programs links FreeType, libpng, zlib and
// libcrypto, for the glyphs of the chosen font, the pictures and the
// digests, so qel starts without them):
//   qel-web [--single-file] [--font FILE] [-j N] [--url URL] [--from LIST [-0]] DISKETTE... DOEL
//   qel-web --png [--font FILE] DISKETTE PNG                  (qel --png)
//   qel-web --png-text [-c SET] [--font FILE] [--text] -- FILE [PNG]   (tavrex --png)
// Its messages are qel's ("qel: ..."), tavrex's for --png-text. Exit code
// 0; 1 when disks of a collection were left out; or 2 for a disk that
// cannot be read, a target that is not to be touched, a missing font or
// player, and a wrong call (tavrex --png: 1).
#include <cstdio>
#include <cstdlib>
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
    {"--single-file", false}, {"--font", true}, {"--from", true}, {"-0", false},      {"-j", true, "--jobs"},
    {"--url", true},          {"--png", false}, {"--png-text", false}, {"-c", true},      {"--text", false},
};

constexpr std::string_view kPngTextArguments =
    "tavrex: --png wil een bestand en eventueel de naam van het plaatje: tavrex --png BESTAND [PNG]\n";

// The number of -j, or 0 when it is none from 1 to 1024.
int Jobs(const std::string& value) {
  char* end = nullptr;
  const long jobs = std::strtol(value.c_str(), &end, 10);
  return end != value.c_str() && *end == '\0' && jobs >= 1 && jobs <= 1024 ? static_cast<int>(jobs) : 0;
}

// The call's words as a site's: the disks and the target (the last); "-"
// among the disks reads the list from standard input. False for a wrong call.
bool SiteCall(const platform::OptionCall& call, hosts::WebExport& request) {
  request.singleFile = call.Has("--single-file");
  request.nulSeparated = call.Has("-0");
  if (const platform::GivenOption* font = call.Last("--font")) request.font = font->value;
  if (const platform::GivenOption* from = call.Last("--from")) request.from = from->value;
  if (const platform::GivenOption* url = call.Last("--url")) request.url = url->value;
  if (const platform::GivenOption* jobs = call.Last("-j")) {
    request.jobs = Jobs(jobs->value);
    if (request.jobs == 0) return false;
  }
  if (call.operands.size() < (request.from.empty() ? 2u : 1u)) return false;
  request.target = call.operands.back();
  for (std::size_t i = 0; i + 1 < call.operands.size(); ++i) {
    if (call.operands[i] == "-") request.from.assign(1, '-');
    else request.disks.push_back(call.operands[i]);
  }
  return true;
}

// The call's words as a picture's: the source and (for a disk, always) the target.
bool PictureCall(const platform::OptionCall& call, hosts::PngExport& request) {
  request.file = call.Has("--png-text");
  request.asText = call.Has("--text");
  if (const platform::GivenOption* font = call.Last("--font")) request.font = font->value;
  if (const platform::GivenOption* charset = call.Last("-c")) request.charset = charset->value;
  const std::size_t least = request.file ? 1 : 2;
  if (call.operands.size() < least || call.operands.size() > 2) return false;
  request.source = call.operands[0];
  if (call.operands.size() == 2) request.target = call.operands[1];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const platform::OptionCall call = platform::ReadOptions(args, kOptions, platform::OptionsEnd::AtDoubleDash);
  const bool wellFormed = call.FirstWrong() == nullptr;
  if (call.Has("--png") || call.Has("--png-text")) {
    hosts::PngExport request;
    if (wellFormed && PictureCall(call, request)) return hosts::ExportPng(request);
    if (call.Has("--png-text")) {
      std::fputs(kPngTextArguments.data(), stderr);
      return 1;
    }
    launcher::Report(launcher::kPngArguments);
    return launcher::kExitUnreadableDisk;
  }
  hosts::WebExport request;
  if (!wellFormed || !SiteCall(call, request)) {
    launcher::Report(launcher::kWebArguments);
    return launcher::kExitUnreadableDisk;
  }
  std::string version = apps::VersionLine("qel");
  version.pop_back();
  request.generator = version;
  return hosts::ExportWeb(request);
}
