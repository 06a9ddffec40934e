// qel: starts a disk of the magazine. qel [DISKETTE]
//
// DISKETTE is a folder, a raw floppy image or an archive (ZIP, also an .IMZ,
// ARJ, LZH or ARC);
// without it, the sample disk installed with qel. The disk is copied into a
// private folder and the intro runs there, handing over to the disk's menu.
// --help and --version print their text; --kind DISKETTE tells what qel
// makes of DISKETTE and starts nothing. Exit code: 0, the intro's (or the
// menu's) own, or 2 for a disk that cannot be read, a terminal too small for
// the intro and a wrong call.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/qel_terminal.hpp"
#include "apps/version.hpp"
#include "launcher/launch.hpp"
#include "launcher/program_places.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/own_executable.hpp"

namespace {

struct Call {
  bool help = false;
  bool version = false;
  bool kind = false;
  std::vector<std::string> disks;
  std::string badOption;
};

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
  launcher::LaunchSettings settings;
  settings.checkTerminal = apps::IntroTerminalFit;
  return launcher::Launch(call.disks.empty() ? places->sampleDisk : call.disks.front(), *places, settings);
}
