// The launch, step by step. The private folder lives in Launch's scope;
// every way out (a message, the programs' end, a signal) passes its removal.
#include "launcher/launch.hpp"

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "launcher/disk_copy.hpp"
#include "launcher/disk_source.hpp"
#include "launcher/module_choice.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/system/temporary_folder.hpp"
#include "platform/text/dos_files.hpp"

extern char** environ;

namespace launcher {

namespace {

// The message for a disk kind qel does not read; empty for those it reads.
std::string_view KindMessage(DiskKind kind) {
  switch (kind) {
    case DiskKind::ImageDisk: return kImageDisk;
    case DiskKind::TeleDisk: return kTeleDisk;
    case DiskKind::CpcImage: return kCpcImage;
    case DiskKind::TruncatedImage: return kTruncated;
    case DiskKind::Unknown: return kUnknownKind;
    default: return {};
  }
}

// The word of --kind for a disk source.
std::string_view KindWord(const DiskSource& source) {
  if (source.source == SourceKind::Folder) return kKindFolder;
  if (source.source != SourceKind::File) return kKindNone;
  switch (source.content.kind) {
    case DiskKind::FloppyImage: return kKindImage;
    case DiskKind::Zip: return kKindZip;
    case DiskKind::Arj: return kKindArj;
    case DiskKind::Lzh: return kKindLzh;
    case DiskKind::Arc: return kKindArc;
    case DiskKind::ImageDisk: return kKindImageDisk;
    case DiskKind::TeleDisk: return kKindTeleDisk;
    case DiskKind::CpcImage: return kKindCpc;
    case DiskKind::TruncatedImage: return kKindTruncated;
    case DiskKind::Unknown: break;
  }
  return kKindNone;
}

int Refuse(std::string_view text, std::string_view first = {}, std::string_view second = {}) {
  Report(text, first, second);
  return kExitUnreadableDisk;
}

std::string SizeText(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

// PATH for the programs qel starts: the menu's and tavrex's folders first.
std::string SearchPath(const ProgramPlaces& places) {
  const std::string menuFolder = platform::DirectoryPart(places.menu);
  std::string path = menuFolder == places.tavrexDir ? menuFolder : menuFolder + ":" + places.tavrexDir;
  const char* user = std::getenv("PATH");
  if (user != nullptr && *user != '\0') path += std::string(":") + user;
  return path;
}

// The terminal's modes as qel found them, put back after a program that
// died by a signal (as a shell does after a job that died), while qel is
// in the terminal's foreground.
class TerminalModes {
 public:
  TerminalModes() : saved_(tcgetattr(STDIN_FILENO, &modes_) == 0) {}
  void PutBack() const {
    if (saved_ && tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSADRAIN, &modes_);
  }

 private:
  termios modes_{};
  bool saved_;
};

// Runs program on the terminal in folder, with qel's environment but for
// PATH, which is pathValue. Returns the wait status, or -1 when it could not
// be started (errno set).
int RunProgramInFolder(const std::string& program, const std::string& folder, const std::string& pathValue) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "PATH=", 5) != 0) environment.emplace_back(*entry);
  }
  environment.push_back("PATH=" + pathValue);
  const TerminalModes modes;
  const pid_t pid = platform::SpawnRequest(program, {platform::NamePart(program)})
                        .Environment(std::move(environment))
                        .WorkDir(folder)
                        .Start();
  if (pid < 0) return -1;
  platform::RelayTo(pid);
  const int status = platform::WaitForChild(pid);
  if (WIFSIGNALED(status)) modes.PutBack();
  return status;
}

[[noreturn]] void EndAfterSignal(PrivateFolder& folder) {
  folder.Remove();
  platform::EndBySignal(platform::ReceivedSignal());
}

}  // namespace

// Runs the intro (or the menu) in the filled disk folder and returns its exit code.
int ProgramRunner::Run(PrivateFolder& folder, const std::string& disk, bool fromFolder) {
  const std::string module = fromFolder ? FindModule(disk) : std::string();
  if ((module.empty() || !RunsHere(module)) && !PlaceMenuAsModule(disk, places_.menu)) {
    Report(kCannotStart, platform::JoinPath(disk, "MAIN.TBC"), platform::ReasonText(errno));
    return kExitUnreadableDisk;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Report(kNoTerminal);
    return kExitNotStarted;
  }
  const bool intro = HasIntroFiles(disk);
  if (intro && settings_.checkTerminal) {
    const auto fit = settings_.checkTerminal();
    if (fit && !fit->Fits()) {
      return Refuse(kTerminalTooSmall, SizeText(fit->columns, fit->rows), SizeText(fit->neededColumns, fit->neededRows));
    }
  }
  const std::string program = intro ? places_.intro : places_.menu;
  const int status = RunProgramInFolder(program, disk, SearchPath(places_));
  if (platform::ReceivedSignal() != 0) EndAfterSignal(folder);
  if (status < 0) {
    Report(kCannotStart, program, platform::ReasonText(errno));
    return kExitNotStarted;
  }
  return platform::ExitCodeOf(status);
}

int Launch(const std::string& path, const ProgramPlaces& places, const LaunchSettings& settings) {
  ProgramRunner runner(places, settings);
  return Launch(path, runner, settings.limits);
}

int Launch(const std::string& path, DiskRunner& runner, const DiskLimits& limits) {
  platform::InstallSignalRelay();
  const DiskSource source = OpenDiskSource(path);
  if (source.source == SourceKind::Missing) return Refuse(kMissing, path);
  if (source.source == SourceKind::Unreadable) return Refuse(kUnreadable, path, source.reason);
  if (source.source == SourceKind::File && !KindMessage(source.content.kind).empty()) {
    return Refuse(KindMessage(source.content.kind), path, std::to_string(source.content.volumeBytes));
  }
  const std::string root = platform::TemporaryFolder();
  if (const std::string unsafe = FolderOthersCanChange(root); !unsafe.empty()) {
    return Refuse(kUnsafeTemporaryFolder, root, unsafe);
  }
  std::string error;
  std::optional<PrivateFolder> folder = PrivateFolder::Create(root, error);
  if (!folder) return Refuse(kNoPrivateFolder, error);
  const CopyResult copied = FillDiskFolder(path, source, *folder, limits);
  if (platform::ReceivedSignal() != 0) EndAfterSignal(*folder);
  if (!copied.Ok()) {
    ReportCopyProblem(copied, path);
    return kExitUnreadableDisk;
  }
  const int exitCode = runner.Run(*folder, DiskRoot(folder->DiskPath()), source.source == SourceKind::Folder);
  if (platform::ReceivedSignal() != 0) EndAfterSignal(*folder);
  return exitCode;
}

int ShowKind(const std::string& path) {
  const DiskSource source = OpenDiskSource(path);
  const std::string_view word = KindWord(source);
  std::fputs((std::string(word) + "\n").c_str(), stdout);
  const bool refused = source.source != SourceKind::Folder && !KindMessage(source.content.kind).empty();
  return word == kKindNone || refused ? 1 : 0;
}

}  // namespace launcher
