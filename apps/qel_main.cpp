// qel: starts a disk of the magazine. qel [--window ...] [--menu] [DISKETTE]
//
// DISKETTE is a folder, a raw floppy image or an archive (ZIP, also an .IMZ,
// ARJ, LZH or ARC); a folder of disks (and no disk of its own) offers a
// chooser of them in the menu's look (hosts/disk_chooser.hpp);
// without it, the sample disk installed with qel. The disk is copied into a
// private folder and the intro runs there, handing over to the disk's menu;
// --menu starts at the menu, past the intro (which wants 80 x 25 where the
// menu and the viewer need 80 x 24). --plain has every program write its
// screens as plain lines, for a screen reader (hosts/program_terminal.hpp). --help and --version print their text; --kind DISKETTE tells what qel
// makes of DISKETTE and starts nothing. Exit code: 0, the intro's (or the
// menu's) own, or 2 for a disk that cannot be read, a terminal too small for
// the intro and a wrong call.
//
// qel --web [OPTIONS] DISKETTE... DOEL writes the disks as a web site (one
// disk, or a collection), qel --png DISKETTE PNG its first screen as a
// picture: the site writer, qel-web, takes qel's place for both.
//
// With --window (and its options, hosts/window_choice.hpp), and when started
// without a terminal while a graphical display is there (from a file
// manager), the whole disk runs in one process in a window of its own
// (qel-window takes qel's place): closing the window ends it as Ctrl-C
// does (exit 130, the private folder removed).
#include <cstdio>
#include <string>
#include <vector>

#include "apps/version.hpp"
#include "hosts/disk_chooser.hpp"
#include "hosts/program_places.hpp"
#include "hosts/program_terminal.hpp"
#include "hosts/site_hand_over.hpp"
#include "hosts/terminal_runner.hpp"
#include "hosts/terminal_pictures_choice.hpp"
#include "hosts/window_choice.hpp"
#include "launcher/disk_collection.hpp"
#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/option_reader.hpp"

namespace {

constexpr platform::OptionRule kOwnOptions[] = {
    {"--help", false, "-h"},
    {"--version", false},
    {"--kind", false},
    {"--menu", false},
    {"--plain", false},
    {"--web", false},
    {"--png", false},
};

// qel's call: its own options and the window's, anywhere before "--".
platform::OptionCall ReadCall(const std::vector<std::string>& args) {
  std::vector<platform::OptionRule> rules(std::begin(kOwnOptions), std::end(kOwnOptions));
  rules.insert(rules.end(), hosts::kWindowOptions.begin(), hosts::kWindowOptions.end());
  return platform::ReadOptions(args, rules, platform::OptionsEnd::AtDoubleDash);
}

int WrongCall(std::string_view text, std::string_view word = {}) {
  launcher::Report(text, word);
  return launcher::kExitUnreadableDisk;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::OptionCall call = ReadCall(args);
  // --web and --png hand every other word to the site writer, which reads them itself.
  const bool web = call.Has("--web") || call.Has("--png");
  hosts::WindowRequest request;
  if (!web) {
    std::string wrong;
    if (!hosts::TakeWindowRequest(call, request, wrong)) return WrongCall(wrong);
    hosts::ApplyTerminalOptions(request);
    if (call.Has("--help")) {
      std::fputs(launcher::kHelpText.data(), stdout);
      std::fputs("\n", stdout);
      std::fwrite(hosts::kWindowHelp.data(), 1, hosts::kWindowHelp.size(), stdout);
      return 0;
    }
    if (call.Has("--version")) {
      std::fputs(apps::VersionLine("qel").c_str(), stdout);
      return 0;
    }
    if (const platform::GivenOption* bad = call.FirstWrong()) return WrongCall(launcher::kUnknownOption, bad->word);
    const bool kind = call.Has("--kind");
    if (kind && call.operands.empty()) return WrongCall(launcher::kKindWantsDisk);
    if (call.operands.size() > 1) return WrongCall(launcher::kTooManyArguments);
    if (kind) return launcher::ShowKind(call.operands.front());
  }
  std::string missing;
  const auto places = hosts::FindOwnPlaces(missing);
  if (!places) return WrongCall(launcher::kPartMissing, missing);
  if (web) return hosts::HandOverToSiteWriter(places->web, args);
  const std::string disk = call.operands.empty() ? places->sampleDisk : call.operands.front();
  const bool atMenu = call.Has("--menu");
  // --plain, or QEL_PLAIN where no picture is asked for.
  const bool picture = request.window || request.pictures == hosts::WindowRequest::Pictures::Pixels;
  if (call.Has("--plain") && picture) return WrongCall(launcher::kPlainNoWindow);
  const bool plain = call.Has("--plain") || (!picture && hosts::PlainLinesWanted());
  if (plain) hosts::PassPlainLinesOn();
  if (request.window || (!plain && hosts::WindowWithoutAsking())) {
    std::vector<std::string> options;
    if (atMenu) options.emplace_back("--menu");
    hosts::HandOverToWindow(places->window, "qel", request, {disk}, options);
    return hosts::kExitNoWindow;
  }
  if (const auto disks = launcher::CollectionDisks(disk)) return hosts::ChooseDisk(disk, *disks, *places);
  // The PC's pixels where the terminal draws pictures: the whole disk in the window program, in this terminal.
  // Plain lines never ask the terminal anything.
  std::string notPossible;
  if (!plain && hosts::PixelsInTerminal(request, places->window.empty(), notPossible)) {
    std::vector<std::string> options;
    if (atMenu) options.emplace_back("--menu");
    hosts::HandOverToWindow(places->window, "qel", request, {disk}, options);
    return hosts::kExitNoWindow;
  }
  if (!notPossible.empty()) return WrongCall(notPossible);
  return hosts::LaunchOnTerminal(disk, *places, atMenu, plain);
}
