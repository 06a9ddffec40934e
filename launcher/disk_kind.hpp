// What a disk argument is, told by its content and never by its name: a raw
// floppy image (a FAT boot sector, or the size of a standard PC floppy), a ZIP
// archive (an .IMZ is a ZIP that holds one image), an archive of the DOS
// archivers of the time (ARJ, LHA's LZH, ARC), or one of the image formats
// qel does not read (ImageDisk, TeleDisk, an Amstrad CPC disk).
#pragma once

#include <cstdint>
#include <string_view>

namespace launcher {

enum class DiskKind {
  FloppyImage,     // a raw sector image of a PC floppy (or a larger FAT volume)
  TruncatedImage,  // a FAT boot sector that promises more sectors than the file holds
  Zip,             // a ZIP archive (of the disk's files, or of one image)
  Arj,             // an ARJ archive: a main header's 0x60 0xEA and its size
  Lzh,             // an LHA archive: a first header with its "-lh?-" or "-lz?-" method
  Arc,             // an ARC archive: 0x1A, a method, a file name of up to 12 characters
  ImageDisk,       // "IMD " header
  TeleDisk,        // "TD" or "td" header (normal or advanced compression)
  CpcImage,        // "MV - CPC" or "EXTENDED CPC DSK"
  Unknown,
};

struct ContentKind {
  DiskKind kind = DiskKind::Unknown;
  std::uint64_t volumeBytes = 0;  // the size the boot sector gives (images), else 0
};

// True for the archives of the DOS archivers (ARJ, LZH, ARC): listed with
// lsar, unpacked with their own tools.
constexpr bool IsDosArchive(DiskKind kind) {
  return kind == DiskKind::Arj || kind == DiskKind::Lzh || kind == DiskKind::Arc;
}

// The number of bytes KindOfContent wants to see from the start of a file.
constexpr std::size_t kKindHeadBytes = 512;

// The kind of a file of size bytes whose first bytes are head (up to kKindHeadBytes).
ContentKind KindOfContent(std::string_view head, std::uint64_t size);

// True for the sizes of the standard PC floppies: 160K, 180K, 320K, 360K,
// 720K, 1.2M, 1.44M and 2.88M.
bool IsStandardFloppySize(std::uint64_t size);

}  // namespace launcher
