// The folder's top entries by name, each regular file's kind by its head;
// the label from the BIOS parameter block's layout (bytes per sector,
// reserved sectors, FATs, root entries, sectors a FAT) and the entry with
// the volume attribute (0x08, not a long name's 0x0F).
#include "launcher/disk_collection.hpp"

#include <sys/stat.h>

#include <algorithm>

#include "launcher/disk_kind.hpp"
#include "launcher/disk_source.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

// The names a disk of its own has at its top.
constexpr const char* kOwnDiskNames[] = {"MENU.IDX", "R.ASC", "MAIN.TBC"};

bool IsDiskFile(DiskKind kind) { return kind != DiskKind::Unknown; }

int Word(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }

std::string Trimmed(std::span<const std::uint8_t> bytes) {
  std::string text(bytes.begin(), bytes.end());
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text == "NO NAME" ? std::string() : text;
}

}  // namespace

std::optional<std::vector<std::string>> CollectionDisks(const std::string& path) {
  const auto names = platform::FolderNames(path);
  if (!names) return std::nullopt;
  std::vector<std::string> disks;
  for (const std::string& name : *names) {
    for (const char* own : kOwnDiskNames) {
      if (platform::SameNameIgnoringCase(name, own)) return std::nullopt;
    }
    const std::string file = platform::JoinPath(path, name);
    struct stat info {};
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const DiskSource source = OpenDiskSource(file);
    if (source.source == SourceKind::File && IsDiskFile(source.content.kind)) disks.push_back(file);
  }
  if (disks.empty()) return std::nullopt;
  std::sort(disks.begin(), disks.end());
  return disks;
}

std::string VolumeLabel(std::span<const std::uint8_t> image) {
  if (image.size() < 512 || image[510] != 0x55 || image[511] != 0xAA) return {};
  const int sectorBytes = Word(image, 11);
  const int reserved = Word(image, 14);
  const int fats = image[16];
  const int rootEntries = Word(image, 17);
  const int fatSectors = Word(image, 22);
  if (sectorBytes < 128 || sectorBytes > 4096 || fats == 0 || fatSectors == 0) return {};
  const std::size_t root = static_cast<std::size_t>(reserved + fats * fatSectors) * static_cast<std::size_t>(sectorBytes);
  for (int i = 0; i < rootEntries; ++i) {
    const std::size_t at = root + static_cast<std::size_t>(i) * 32;
    if (at + 32 > image.size() || image[at] == 0) break;
    const std::uint8_t attributes = image[at + 11];
    if (image[at] != 0xE5 && (attributes & 0x08) != 0 && (attributes & 0x0F) != 0x0F) {
      return Trimmed(image.subspan(at, 11));
    }
  }
  if (image[38] == 0x29) return Trimmed(image.subspan(43, 11));
  return {};
}

}  // namespace launcher
