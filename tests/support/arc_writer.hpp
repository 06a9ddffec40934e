// Test support: writes an ARC archive of stored entries byte by byte, for
// archives arc will not make: a name that comes twice, a name in code page
// 437. Each entry is 0x1A, method 2 (stored), the name in 13 bytes, the
// sizes, date, time and CRC-16; 0x1A 0x00 ends the archive.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/lzh_writer.hpp"

namespace test_support {

struct ArcFixtureEntry {
  std::string name;  // up to 12 bytes
  std::string data;
};

inline void WriteStoredArc(const std::string& path, const std::vector<ArcFixtureEntry>& entries) {
  const auto put16 = [](std::string& s, std::uint32_t v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); };
  std::string out;
  for (const ArcFixtureEntry& e : entries) {
    const auto size = static_cast<std::uint32_t>(e.data.size());
    std::string name = e.name.substr(0, 12);
    name.resize(13, '\0');
    out += "\x1A\x02" + name;
    put16(out, size & 0xFFFF), put16(out, size >> 16);
    put16(out, 0x1B2E), put16(out, 0), put16(out, Crc16(e.data));
    put16(out, size & 0xFFFF), put16(out, size >> 16);
    out += e.data;
  }
  out += std::string("\x1A\0", 2);
  std::ofstream(path, std::ios::binary) << out;
}

}  // namespace test_support
