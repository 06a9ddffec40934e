// The image inside an archive is moved out of the disk folder, beside it in
// the private folder, before its files are taken off it into the disk folder.
#include "launcher/disk_copy.hpp"

#include <sys/stat.h>

#include <cstdio>

#include "launcher/dos_archive.hpp"
#include "launcher/floppy_image.hpp"
#include "launcher/folder_copy.hpp"
#include "launcher/zip_archive.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

constexpr std::string_view kImageFromArchive = "image";

// The name of the one entry of folder when it is of the kind wanted (S_IFREG,
// S_IFDIR), else empty. Links are no such entry.
std::string OnlyEntryIn(const std::string& folder, mode_t kind) {
  const auto names = platform::FolderNames(folder);
  if (!names || names->size() != 1) return {};
  struct stat info {};
  const std::string& name = names->front();
  if (lstat(platform::JoinPath(folder, name).c_str(), &info) != 0 || (info.st_mode & S_IFMT) != kind) return {};
  return name;
}

// An archive holding one file that is a floppy image: the image's files instead.
CopyResult ReadImageInside(const PrivateFolder& folder, const DiskLimits& limits) {
  const std::string disk = folder.DiskPath();
  const std::string only = OnlyEntryIn(disk, S_IFREG);
  if (only.empty()) return {};
  const std::string image = platform::JoinPath(folder.Path(), kImageFromArchive);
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

CopyResult ReadArchive(const DiskSource& source, const std::string& disk, const DiskLimits& limits) {
  if (source.content.kind == DiskKind::Zip) return ReadZipArchive(source.fd, disk, limits);
  return ReadDosArchive(source.fd, source.content.kind, disk, limits);
}

}  // namespace

CopyResult FillDiskFolder(const std::string& path, const DiskSource& source, const PrivateFolder& folder,
                          const DiskLimits& limits) {
  if (source.source == SourceKind::Folder) return CopyFolder(path, folder.DiskPath(), limits);
  if (source.content.kind == DiskKind::FloppyImage) return ReadFloppyImage(source.fd, folder.DiskPath(), limits);
  const CopyResult unpacked = ReadArchive(source, folder.DiskPath(), limits);
  if (!unpacked.Ok()) return unpacked;
  return ReadImageInside(folder, limits);
}

std::string DiskRoot(const std::string& diskFolder) {
  const std::string only = OnlyEntryIn(diskFolder, S_IFDIR);
  return only.empty() ? diskFolder : platform::JoinPath(diskFolder, only);
}

}  // namespace launcher
