// Telling a disk's kind by its first bytes and its size.
#include "launcher/disk_kind.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using launcher::DiskKind;
using launcher::KindOfContent;

// A boot sector with a DOS parameter block for sectors of 512 bytes.
std::string BootSector(unsigned totalSectors, bool jump = true, bool signature = true, unsigned media = 0xF0) {
  // Fields not set below stay zero. The sector is exactly 512 bytes, which the signature at its
  // end depends on.
  std::string sector(512, '\0');
  if (jump) sector[0] = '\xEB', sector[1] = '\x3C', sector[2] = '\x90';
  sector[11] = 0x00, sector[12] = 0x02;      // 512 bytes a sector
  sector[13] = 1;                            // a sector a cluster
  sector[14] = 1;                            // one reserved sector
  sector[16] = 2;                            // two FATs
  // The count is 16 bits with the low byte first: 2880 is 0x0B40, stored as 0x40, 0x0B. It holds
  // at most 65535 sectors.
  sector[19] = static_cast<char>(totalSectors & 0xFF);
  sector[20] = static_cast<char>(totalSectors >> 8);
  sector[21] = static_cast<char>(media);
  // The signature takes the sector's last two bytes. It can be left out, since a disk with a jump
  // and a sound parameter block must be known without it.
  if (signature) sector[510] = '\x55', sector[511] = '\xAA';
  return sector;
}

struct KindCase {
  const char* what;
  // The first bytes of the file. Literals with a zero inside are given with their length, as they
  // would otherwise end at that zero.
  std::string head;
  // The size of the whole file, told apart from head, so a case can stand for megabytes without
  // making them.
  std::uint64_t size;
  DiskKind kind;
};

TEST(KindOfContent, TellsEachKindByContentAlone) {
  // Near misses stand beside the real kinds. An ARJ header length of 0x0029 is taken and 0xFFFF is
  // not; the LZH level, at offset 20, may be 0 or 2 but not 9. For images the volume size is
  // compared with the file: 2880 * 512 = 1474560 is whole, and 1000000 bytes with the same boot
  // sector is cut short. Without a parameter block, a file of a standard floppy size still counts
  // as an image.
  const KindCase cases[] = {
      {"ZIP", std::string("PK\x03\x04", 4) + "rest", 1000, DiskKind::Zip},
      {"empty ZIP", std::string("PK\x05\x06", 4) + std::string(18, '\0'), 22, DiskKind::Zip},
      {"ARJ", std::string("\x60\xEA\x29\x00\x22\x0B\x01\x02", 8) + std::string(40, '\0'), 221, DiskKind::Arj},
      {"ARJ-like bytes, header too large", std::string("\x60\xEA\xFF\xFF", 4) + std::string(40, '\0'), 221, DiskKind::Unknown},
      {"LZH, level 0", std::string("\x27\x00-lh0-", 7) + std::string(13, '\0') + '\0' + "\x05R.ASC", 163, DiskKind::Lzh},
      {"LZH, level 2", std::string("\x27\x00-lh5-", 7) + std::string(13, '\0') + '\x02' + "rest", 163, DiskKind::Lzh},
      {"LZH-like bytes, level 9", std::string("\x27\x00-lh5-", 7) + std::string(13, '\0') + '\x09', 163, DiskKind::Unknown},
      {"ARC", std::string("\x1A\x02R.ASC\0", 8) + std::string(30, '\0'), 38, DiskKind::Arc},
      {"ARC's end alone", std::string("\x1A\0", 2) + std::string(30, '\0'), 32, DiskKind::Unknown},
      {"Ctrl-Z and a control", std::string("\x1A\x02\x1B[2J\0", 7) + std::string(30, '\0'), 37, DiskKind::Unknown},
      {"ImageDisk", "IMD 1.18: 12/03/1991", 400000, DiskKind::ImageDisk},
      {"TeleDisk", std::string("TD\0\x15", 4), 300000, DiskKind::TeleDisk},
      {"TeleDisk, advanced compression", std::string("td\0\x15", 4), 300000, DiskKind::TeleDisk},
      {"Amstrad CPC", "MV - CPCEMU Disk-File\r\nDisk-Info\r\n", 194816, DiskKind::CpcImage},
      {"extended Amstrad CPC", "EXTENDED CPC DSK File\r\nDisk-Info\r\n", 194816, DiskKind::CpcImage},
      {"1.44M boot sector", BootSector(2880), 1474560, DiskKind::FloppyImage},
      {"boot sector without signature", BootSector(720, true, false, 0xFD), 368640, DiskKind::FloppyImage},
      {"larger volume with a BPB", BootSector(32768, true, true, 0xF8), 16777216, DiskKind::FloppyImage},
      {"image cut short", BootSector(2880), 1000000, DiskKind::TruncatedImage},
      {"DOS 1 disk without a BPB, 160K", std::string(512, '\xF6'), 163840, DiskKind::FloppyImage},
      {"no jump and no signature, odd size", BootSector(2880, false, false), 1474561, DiskKind::Unknown},
      {"bad media byte", BootSector(2880, true, true, 0x12), 1474561, DiskKind::Unknown},
      {"a text file", "VOORWOORD\r\n=========\r\n", 1178, DiskKind::Unknown},
      {"a text starting with TD", "TD is de afkorting van", 400, DiskKind::Unknown},
      {"empty file", "", 0, DiskKind::Unknown},
  };
  for (const KindCase& c : cases) {
    EXPECT_EQ(KindOfContent(c.head, c.size).kind, c.kind) << c.what;
  }
}

TEST(KindOfContent, ATruncatedImageTellsTheSizeItShouldHave) {
  const auto kind = KindOfContent(BootSector(1440, true, true, 0xF9), 500000);
  EXPECT_EQ(kind.kind, DiskKind::TruncatedImage);
  // 1440 sectors of 512 bytes make 737280, the size the boot sector promises, not the 500000 bytes
  // that are there.
  EXPECT_EQ(kind.volumeBytes, 737280u);
}

TEST(IsStandardFloppySize, KnowsThePcFloppies) {
  for (std::uint64_t k : {160, 180, 320, 360, 720, 1200, 1440, 2880}) EXPECT_TRUE(launcher::IsStandardFloppySize(k * 1024));
  // One sector too many is enough to be no standard size; the match is exact.
  EXPECT_FALSE(launcher::IsStandardFloppySize(1474560 + 512));
  EXPECT_FALSE(launcher::IsStandardFloppySize(0));
}

}  // namespace
