// qel: starts a disk of the magazine. qel [--window ...] [DISKETTE]
//
// DISKETTE is a folder, a raw floppy image or an archive (ZIP, also an .IMZ,
// ARJ, LZH or ARC);
// without it, the sample disk installed with qel. The disk is copied into a
// private folder and the intro runs there, handing over to the disk's menu.
// --help and --version print their text; --kind DISKETTE tells what qel
// makes of DISKETTE and starts nothing. Exit code: 0, the intro's (or the
// menu's) own, or 2 for a disk that cannot be read, a terminal too small for
// the intro and a wrong call.
//
// qel --web [--single-file] [--font FILE] DISKETTE DOEL writes the disk as a
// web page: the site writer, qel-web, takes qel's place for it.
//
// With --window (and its options, apps/window_choice.hpp), and when started
// without a terminal while a graphical display is there (from a file
// manager), the whole disk runs in one process in a window of its own
// (qel-window takes qel's place): closing the window ends it as Ctrl-C
// does (exit 130, the private folder removed).
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/qel_terminal.hpp"
#include "apps/version.hpp"
#include "apps/terminal_pictures_choice.hpp"
#include "apps/window_choice.hpp"
#include "launcher/launch.hpp"
#include "launcher/program_places.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/system/system_text.hpp"

namespace {

struct Call {
  bool help = false;
  bool version = false;
  bool kind = false;
  std::vector<std::string> disks;
  std::string badOption;
};

Call ReadCall(const std::vector<std::string>& args) {
  Call call;
  bool options = true;
  for (const std::string& arg : args) {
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


// True when --web stands among the options (before a "--").
bool AsksForWeb(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, "--web") != end;
}

// Runs the site writer in qel's place with qel's words but --web; returns
// qel's exit code when that fails, after the message.
int HandOverToSiteWriter(const std::string& writer, const std::vector<std::string>& args) {
  if (writer.empty()) {
    launcher::Report(launcher::kNoWebExport);
    return launcher::kExitUnreadableDisk;
  }
  std::vector<std::string> words = {"qel-web"};
  bool options = true;
  for (const std::string& arg : args) {
    if (arg == "--") options = false;
    if (!options || arg != "--web") words.push_back(arg);
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  execv(writer.c_str(), argv.data());
  launcher::Report(launcher::kCannotStart, writer, platform::ReasonText(errno));
  return launcher::kExitUnreadableDisk;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (AsksForWeb(args)) {
    std::string missing;
    const auto places = launcher::FindPlaces(platform::ExecutableDirectory(), QEL_LIBEXEC_FROM_BIN, QEL_DISK_FROM_BIN, missing);
    if (!places) {
      launcher::Report(launcher::kPartMissing, missing);
      return launcher::kExitUnreadableDisk;
    }
    return HandOverToSiteWriter(places->web, args);
  }
  apps::WindowRequest request;
  std::string wrong;
  if (!apps::TakeWindowOptions(args, request, wrong)) {
    launcher::Report(wrong);
    return launcher::kExitUnreadableDisk;
  }
  apps::ApplyTerminalOptions(request);
  const Call call = ReadCall(args);
  if (call.help) {
    std::fputs(launcher::kHelpText.data(), stdout);
    std::fputs("\n", stdout);
    std::fwrite(apps::kWindowHelp.data(), 1, apps::kWindowHelp.size(), stdout);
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
  const std::string disk = call.disks.empty() ? places->sampleDisk : call.disks.front();
  if (request.window || apps::WindowWithoutAsking()) {
    apps::HandOverToWindow(places->window, "qel", request, {disk});
    return apps::kExitNoWindow;
  }
  // The PC's pixels where the terminal draws pictures: the whole disk in the window program, in this terminal.
  std::string notPossible;
  if (apps::PixelsInTerminal(request, places->window.empty(), notPossible)) {
    apps::HandOverToWindow(places->window, "qel", request, {disk});
    return apps::kExitNoWindow;
  }
  if (!notPossible.empty()) {
    launcher::Report(notPossible);
    return launcher::kExitUnreadableDisk;
  }
  launcher::LaunchSettings settings;
  settings.checkTerminal = apps::IntroTerminalFit;
  return launcher::Launch(disk, *places, settings);
}
