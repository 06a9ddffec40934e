// qel: starts a disk of the magazine. qel [DISKETTE]
//
// DISKETTE is a folder, a raw floppy image or a ZIP archive (also an .IMZ);
// without it, the sample disk installed with qel. The disk is copied into a
// private folder and the intro runs there, handing over to the disk's menu.
// --help and --version print their text; --kind DISKETTE tells what qel
// makes of DISKETTE and starts nothing; --web [--single-file] [--font FILE]
// DISKETTE DOEL writes the disk as a web page (apps/web_export). Exit code:
// 0, the intro's (or the menu's) own, or 2 for a disk that cannot be read
// and for a wrong call.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/version.hpp"
#if QEL_HAVE_WEB_EXPORT
#include "apps/web_export.hpp"
#endif
#include "launcher/launch.hpp"
#include "launcher/program_places.hpp"
#include "launcher/texts.hpp"
#include "platform/system/own_executable.hpp"

namespace {

struct Call {
  bool help = false;
  bool version = false;
  bool kind = false;
  bool web = false;
  bool singleFile = false;
  std::string font;
  std::vector<std::string> disks;
  std::string badOption;
};

// The value of "--name=value" or "--name value" at argv[i] (i moves past a
// value of its own); false when argv[i] is no such option.
bool OptionValue(int argc, char** argv, int& i, const std::string& name, std::string& value, bool& missing) {
  const std::string arg = argv[i];
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (arg != name) return false;
  missing = i + 1 >= argc;
  if (!missing) value = argv[++i];
  return true;
}

Call ReadCall(int argc, char** argv) {
  Call call;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      call.help = true;
    } else if (options && arg == "--version") {
      call.version = true;
    } else if (options && arg == "--kind") {
      call.kind = true;
    } else if (options && arg == "--web") {
      call.web = true;
    } else if (options && arg == "--single-file") {
      call.singleFile = true;
    } else if (bool missing = false; options && OptionValue(argc, argv, i, "--font", call.font, missing)) {
      if (missing && call.badOption.empty()) call.badOption = arg;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      if (call.badOption.empty()) call.badOption = arg;
    } else {
      call.disks.push_back(arg);
    }
  }
  return call;
}

}  // namespace

int main(int argc, char** argv) {
  const Call call = ReadCall(argc, argv);
  if (call.help) {
    std::fputs(launcher::kHelpText.data(), stdout);
    return 0;
  }
  if (call.version) {
    std::fputs(apps::VersionLine("qel").c_str(), stdout);
    return 0;
  }
  if (!call.badOption.empty()) {
    launcher::Report(launcher::kUnknownOption, call.badOption);
    return launcher::kExitUnreadableDisk;
  }
  if (call.web || call.singleFile || !call.font.empty()) {
    if (!call.web || call.kind || call.disks.size() != 2) {
      launcher::Report(launcher::kWebArguments);
      return launcher::kExitUnreadableDisk;
    }
#if QEL_HAVE_WEB_EXPORT
    return apps::ExportWeb({call.disks[0], call.disks[1], call.font, call.singleFile}, QEL_WEB_FROM_BIN);
#else
    launcher::Report(launcher::kNoWebExport);
    return launcher::kExitUnreadableDisk;
#endif
  }
  if (call.disks.size() > 1 || (call.kind && call.disks.empty())) {
    launcher::Report(launcher::kTooManyArguments);
    return launcher::kExitUnreadableDisk;
  }
  if (call.kind) return launcher::ShowKind(call.disks.front());
  std::string missing;
  const auto places = launcher::FindPlaces(platform::ExecutableDirectory(), QEL_LIBEXEC_FROM_BIN, QEL_DISK_FROM_BIN, missing);
  if (!places) {
    launcher::Report(launcher::kPartMissing, missing);
    return launcher::kExitUnreadableDisk;
  }
  return launcher::Launch(call.disks.empty() ? places->sampleDisk : call.disks.front(), *places);
}
