// The launch, step by step. The private folder lives in this function's
// scope; every way out (a message, the programs' end, a signal) passes its
// removal.
#include "launcher/launch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "launcher/disk_source.hpp"
#include "launcher/disk_tools.hpp"
#include "launcher/floppy_image.hpp"
#include "launcher/folder_copy.hpp"
#include "launcher/module_choice.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/texts.hpp"
#include "launcher/zip_archive.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

extern char** environ;

namespace launcher {

namespace {

constexpr std::string_view kImageFromZip = "image";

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

std::nullopt_t Refused(std::string_view text, std::string_view first = {}, std::string_view second = {}) {
  Report(text, first, second);
  return std::nullopt;
}

void ReportCopyProblem(const CopyResult& result, const std::string& shown) {
  switch (result.problem) {
    case CopyProblem::TooLarge: Report(kTooLarge, shown); break;
    case CopyProblem::UnsafeName: Report(kUnsafeName, shown, result.detail); break;
    case CopyProblem::Link: Report(kLink, shown, result.detail); break;
    case CopyProblem::Encrypted: Report(kEncrypted, shown, result.detail); break;
    case CopyProblem::Damaged: Report(kDamaged, shown, result.detail); break;
    case CopyProblem::Truncated: Report(kTruncated, shown, result.detail); break;
    case CopyProblem::ToolMissing: Report(kToolMissing, shown, result.detail == "unzip" ? "unzip" : "mtools"); break;
    default: Report(kUnreadable, shown, result.detail); break;
  }
}

// The name of the one entry of folder when it is a regular file, else empty.
std::string OnlyFileIn(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error || entries == std::filesystem::directory_iterator()) return {};
  const std::filesystem::directory_entry first = *entries;
  entries.increment(error);
  if (error || entries != std::filesystem::directory_iterator() || !first.is_regular_file(error)) return {};
  return first.path().filename().string();
}

// An archive holding one file that is a floppy image is an .IMZ: the image
// is moved out of the disk folder and its files are taken off it instead.
CopyResult ReadImageInside(const PrivateFolder& folder, const DiskLimits& limits) {
  const std::string disk = folder.DiskPath();
  const std::string only = OnlyFileIn(disk);
  if (only.empty()) return {};
  const std::string image = platform::JoinPath(folder.Path(), kImageFromZip);
  if (rename(platform::JoinPath(disk, only).c_str(), image.c_str()) != 0) return {};
  const DiskSource inner = OpenDiskSource(image);
  const DiskKind kind = inner.source == SourceKind::File ? inner.content.kind : DiskKind::Unknown;
  if (kind == DiskKind::TruncatedImage) return {CopyProblem::Truncated, std::to_string(inner.content.volumeBytes)};
  if (kind != DiskKind::FloppyImage) {
    // A disk of one file after all.
    return rename(image.c_str(), platform::JoinPath(disk, only).c_str()) == 0 ? CopyResult{} : CopyResult{CopyProblem::Unreadable, image};
  }
  return ReadFloppyImage(inner.fd, disk, limits);
}

CopyResult FillDiskFolder(const std::string& path, const DiskSource& source, const PrivateFolder& folder,
                          const DiskLimits& limits) {
  if (source.source == SourceKind::Folder) return CopyFolder(path, folder.DiskPath(), limits);
  if (source.content.kind == DiskKind::FloppyImage) return ReadFloppyImage(source.fd, folder.DiskPath(), limits);
  const CopyResult unpacked = ReadZipArchive(source.fd, folder.DiskPath(), limits);
  if (!unpacked.Ok()) return unpacked;
  return ReadImageInside(folder, limits);
}

// PATH for the programs qel starts: the menu's and tavrex's folders first.
std::string SearchPath(const ProgramPlaces& places) {
  const std::string menuFolder = platform::DirectoryPart(places.menu);
  std::string path = menuFolder == places.tavrexDir ? menuFolder : menuFolder + ":" + places.tavrexDir;
  const char* user = std::getenv("PATH");
  if (user != nullptr && *user != '\0') path += std::string(":") + user;
  return path;
}

// Runs program on the terminal in folder, with qel's environment but for
// PATH, which is pathValue. Returns the wait status, or -1 when it could not
// be started (errno set).
int RunProgramInFolder(const std::string& program, const std::string& folder, const std::string& pathValue) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "PATH=", 5) != 0) environment.emplace_back(*entry);
  }
  environment.push_back("PATH=" + pathValue);
  const pid_t pid = platform::SpawnRequest(program, {platform::NamePart(program)})
                        .Environment(std::move(environment))
                        .WorkDir(folder)
                        .Start();
  if (pid < 0) return -1;
  platform::RelayTo(pid);
  return platform::WaitForChild(pid);
}

[[noreturn]] void EndAfterSignal(PrivateFolder& folder) {
  folder.Remove();
  platform::EndBySignal(platform::ReceivedSignal());
}

// Runs the intro (or the menu) in the filled disk folder and returns its exit code.
int RunDisk(PrivateFolder& folder, bool fromFolder, const ProgramPlaces& places) {
  const std::string disk = folder.DiskPath();
  const std::string module = fromFolder ? FindModule(disk) : std::string();
  if ((module.empty() || !RunsHere(module)) && !PlaceMenuAsModule(disk, places.menu)) {
    Report(kCannotStart, platform::JoinPath(disk, "MAIN.TBC"), platform::ReasonText(errno));
    return kExitUnreadableDisk;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Report(kNoTerminal);
    return 1;
  }
  const std::string program = HasIntroFiles(disk) ? places.intro : places.menu;
  const int status = RunProgramInFolder(program, disk, SearchPath(places));
  if (platform::ReceivedSignal() != 0) EndAfterSignal(folder);
  if (status < 0) {
    Report(kCannotStart, program, platform::ReasonText(errno));
    return 1;
  }
  return platform::ExitCodeOf(status);
}

}  // namespace

std::string FillIn(std::string_view text, std::string_view first, std::string_view second) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      out += text[i + 1] == '1' ? first : second;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void Report(std::string_view text, std::string_view first, std::string_view second) {
  const std::string line = "qel: " + FillIn(text, first, second) + "\n";
  std::fputs(line.c_str(), stderr);
}

std::optional<DiskCopy> CopyDisk(const std::string& path, const DiskLimits& limits) {
  const DiskSource source = OpenDiskSource(path);
  if (source.source == SourceKind::Missing) return Refused(kMissing, path);
  if (source.source == SourceKind::Unreadable) return Refused(kUnreadable, path, source.reason);
  if (source.source == SourceKind::File && !KindMessage(source.content.kind).empty()) {
    return Refused(KindMessage(source.content.kind), path, std::to_string(source.content.volumeBytes));
  }
  std::string error;
  std::optional<PrivateFolder> folder = PrivateFolder::Create(error);
  if (!folder) return Refused(kNoPrivateFolder, error);
  const CopyResult copied = FillDiskFolder(path, source, *folder, limits);
  if (platform::ReceivedSignal() != 0) EndAfterSignal(*folder);
  if (!copied.Ok()) {
    ReportCopyProblem(copied, path);
    return std::nullopt;
  }
  return DiskCopy{std::move(*folder), source.source == SourceKind::Folder};
}

int Launch(const std::string& path, const ProgramPlaces& places, const DiskLimits& limits) {
  platform::InstallSignalRelay();
  std::optional<DiskCopy> disk = CopyDisk(path, limits);
  if (!disk) return kExitUnreadableDisk;
  return RunDisk(disk->folder, disk->fromFolder, places);
}

int ShowKind(const std::string& path) {
  const DiskSource source = OpenDiskSource(path);
  std::string_view word = kKindNone;
  if (source.source == SourceKind::Folder) word = kKindFolder;
  if (source.source == SourceKind::File) {
    switch (source.content.kind) {
      case DiskKind::FloppyImage: word = kKindImage; break;
      case DiskKind::Zip: word = kKindZip; break;
      case DiskKind::ImageDisk: word = kKindImageDisk; break;
      case DiskKind::TeleDisk: word = kKindTeleDisk; break;
      case DiskKind::CpcImage: word = kKindCpc; break;
      case DiskKind::TruncatedImage: word = kKindTruncated; break;
      case DiskKind::Unknown: break;
    }
  }
  std::fputs((std::string(word) + "\n").c_str(), stdout);
  return word == kKindNone ? 1 : 0;
}

}  // namespace launcher
