// Kind by content. A FAT boot sector is believed when it starts with a jump
// or ends with the 0x55AA signature and its parameter block makes sense (a
// sector size, a power-of-two cluster, one or two FATs, a known media byte):
// random data rarely passes all of that. Disks from before DOS 2 carry no
// parameter block; their standard size is what tells them.
#include "launcher/disk_kind.hpp"

#include <array>

namespace launcher {

namespace {

constexpr std::array<std::uint64_t, 8> kFloppySizes = {
    160 * 1024, 180 * 1024, 320 * 1024, 360 * 1024, 720 * 1024, 1200 * 1024, 1440 * 1024, 2880 * 1024};

unsigned Byte(std::string_view head, std::size_t at) { return static_cast<unsigned char>(head[at]); }
unsigned Word(std::string_view head, std::size_t at) { return Byte(head, at) | Byte(head, at + 1) << 8; }
std::uint64_t Long(std::string_view head, std::size_t at) {
  return Word(head, at) | static_cast<std::uint64_t>(Word(head, at + 2)) << 16;
}

bool IsPowerOfTwo(unsigned n) { return n != 0 && (n & (n - 1)) == 0; }

// The volume size a FAT boot sector gives, or 0 when head holds none.
std::uint64_t FatVolumeBytes(std::string_view head) {
  if (head.size() < kKindHeadBytes) return 0;
  const bool jump = Byte(head, 0) == 0xE9 || (Byte(head, 0) == 0xEB && Byte(head, 2) == 0x90);
  const bool signature = Byte(head, 510) == 0x55 && Byte(head, 511) == 0xAA;
  if (!jump && !signature) return 0;
  const unsigned sectorBytes = Word(head, 11);
  const unsigned clusterSectors = Byte(head, 13);
  const unsigned reserved = Word(head, 14);
  const unsigned fats = Byte(head, 16);
  const unsigned media = Byte(head, 21);
  if (sectorBytes < 128 || sectorBytes > 4096 || !IsPowerOfTwo(sectorBytes)) return 0;
  if (!IsPowerOfTwo(clusterSectors) || reserved == 0 || fats < 1 || fats > 2) return 0;
  if (media != 0xF0 && media < 0xF8) return 0;
  const std::uint64_t sectors = Word(head, 19) != 0 ? Word(head, 19) : Long(head, 32);
  return sectors * sectorBytes;
}

// ARJ: the header id, then a basic header of a size ARJ allows (at most 2600).
bool IsArj(std::string_view head) {
  if (head.size() < 4 || Byte(head, 0) != 0x60 || Byte(head, 1) != 0xEA) return false;
  const unsigned size = Word(head, 2);
  return size >= 30 && size <= 2600;
}

// LZH: a header of level 0 to 3 with a method id "-lh?-" or "-lz?-" at byte 2.
bool IsLzh(std::string_view head) {
  if (head.size() < 21) return false;
  const std::string_view method = head.substr(2, 5);
  const bool lhMethod = method.starts_with("-lh") || method.starts_with("-lz");
  return lhMethod && method[4] == '-' && Byte(head, 20) <= 3;
}

// ARC: the marker 0x1A, a method of 1 to 11 (ARC's and PAK's), and a name
// that ends in a NUL within its 13 bytes and holds no control character.
bool IsArc(std::string_view head) {
  if (head.size() < 29 || Byte(head, 0) != 0x1A || Byte(head, 1) < 1 || Byte(head, 1) > 11) return false;
  const std::size_t end = head.substr(2, 13).find('\0');
  if (end == 0 || end == std::string_view::npos) return false;
  for (char c : head.substr(2, end)) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

bool IsStandardFloppySize(std::uint64_t size) {
  for (std::uint64_t floppy : kFloppySizes) {
    if (size == floppy) return true;
  }
  return false;
}

ContentKind KindOfContent(std::string_view head, std::uint64_t size) {
  const auto startsWith = [&](std::string_view magic) { return head.substr(0, magic.size()) == magic; };
  if (startsWith("PK\x03\x04") || startsWith("PK\x05\x06")) return {DiskKind::Zip};
  if (IsArj(head)) return {DiskKind::Arj};
  if (IsLzh(head)) return {DiskKind::Lzh};
  if (IsArc(head)) return {DiskKind::Arc};
  if (startsWith("IMD ")) return {DiskKind::ImageDisk};
  if (startsWith(std::string_view("TD\0", 3)) || startsWith(std::string_view("td\0", 3))) {
    return {DiskKind::TeleDisk};
  }
  if (startsWith("MV - CPC") || startsWith("EXTENDED CPC DSK")) return {DiskKind::CpcImage};
  const std::uint64_t volume = FatVolumeBytes(head);
  if (volume > size) return {DiskKind::TruncatedImage, volume};
  if (volume != 0) return {DiskKind::FloppyImage, volume};
  if (IsStandardFloppySize(size)) return {DiskKind::FloppyImage, size};
  return {DiskKind::Unknown};
}

}  // namespace launcher
