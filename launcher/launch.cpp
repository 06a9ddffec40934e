// The launch, step by step. The private folder lives in Launch's scope;
// every way out (a message, the programs' end, a signal) passes its removal.
#include "launcher/launch.hpp"

#include <cstdio>

#include "launcher/disk_copy.hpp"
#include "launcher/disk_source.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/temporary_folder.hpp"

namespace launcher {

namespace {

// The message for a disk kind qel does not read; empty for those it reads.
std::string_view KindMessage(DiskKind kind) {
  // Launch and ShowKind take an empty text to mean that the kind can be read. A new DiskKind
  // without a case here lands in default and so counts as readable.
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
  // The content's kind is consulted only for a file; a missing or unreadable path gives the same
  // word as an unknown kind.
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

// Remove has to come first: EndBySignal does not return, so the folder's destructor would not run.
[[noreturn]] void EndAfterSignal(PrivateFolder& folder) {
  folder.Remove();
  platform::EndBySignal(platform::ReceivedSignal());
}

}  // namespace

int Launch(const std::string& path, DiskRunner& runner, const DiskLimits& limits) {
  // Installed before the private folder exists, so that a signal during the copy or the run is
  // seen through ReceivedSignal and the folder can still be removed.
  platform::InstallSignalRelay();
  const DiskSource source = OpenDiskSource(path);
  if (source.source == SourceKind::Missing) return Refuse(kMissing, path);
  if (source.source == SourceKind::Unreadable) return Refuse(kUnreadable, path, source.reason);
  if (source.source == SourceKind::File && !KindMessage(source.content.kind).empty()) {
    return Refuse(KindMessage(source.content.kind), path, std::to_string(source.content.volumeBytes));
  }
  const std::string root = platform::TemporaryFolder();
  // Checked before anything is created, because whoever can change the parent folder could replace
  // the private folder inside it.
  if (const std::string unsafe = FolderOthersCanChange(root); !unsafe.empty()) {
    return Refuse(kUnsafeTemporaryFolder, root, unsafe);
  }
  std::string error;
  std::optional<PrivateFolder> folder = PrivateFolder::Create(root, error);
  if (!folder) return Refuse(kNoPrivateFolder, error);
  const CopyResult copied = FillDiskFolder(path, source, *folder, limits);
  // Tested before copied: a copy stopped by a signal also returns a problem (Interrupted), which
  // would otherwise be reported as a disk error with exit code 2.
  if (platform::ReceivedSignal() != 0) EndAfterSignal(*folder);
  if (!copied.Ok()) {
    ReportCopyProblem(copied, path);
    return kExitUnreadableDisk;
  }
  const int exitCode = runner.Run(*folder, DiskRoot(folder->DiskPath()), source.source == SourceKind::Folder);
  // A signal during the run takes precedence over the runner's exit code.
  if (platform::ReceivedSignal() != 0) EndAfterSignal(*folder);
  return exitCode;
}

// Only looks at the source; no private folder is made and nothing is copied.
int ShowKind(const std::string& path) {
  const DiskSource source = OpenDiskSource(path);
  const std::string_view word = KindWord(source);
  std::fputs((std::string(word) + "\n").c_str(), stdout);
  // A refused kind still gets its own word but returns 1: a TeleDisk image prints kKindTeleDisk
  // with 1, a Zip prints kKindZip with 0.
  const bool refused = source.source != SourceKind::Folder && !KindMessage(source.content.kind).empty();
  return word == kKindNone || refused ? 1 : 0;
}

}  // namespace launcher
