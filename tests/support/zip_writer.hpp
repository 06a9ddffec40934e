// Test support: writes a ZIP archive of stored (uncompressed) entries byte
// by byte, for archives the zip tool will not make: names with "..", absolute
// names, links, and archives past the limits.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

struct ZipFixtureEntry {
  std::string name;
  std::string data;
  std::uint32_t unixMode = 0100644;  // 0120777 makes a link whose target is data
};

inline std::uint32_t Crc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Writes the entries as an archive made on Unix (so the modes count).
inline void WriteStoredZip(const std::string& path, const std::vector<ZipFixtureEntry>& entries) {
  std::string out;
  std::string central;
  const auto put16 = [](std::string& s, std::uint32_t v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); };
  const auto put32 = [&](std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); };
  for (const ZipFixtureEntry& e : entries) {
    const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = Crc32(e.data);
    const auto size = static_cast<std::uint32_t>(e.data.size());
    const auto nameSize = static_cast<std::uint32_t>(e.name.size());
    put32(out, 0x04034b50), put16(out, 10), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0x21);
    put32(out, crc), put32(out, size), put32(out, size), put16(out, nameSize), put16(out, 0);
    out += e.name + e.data;
    put32(central, 0x02014b50), put16(central, 0x031E), put16(central, 10), put16(central, 0), put16(central, 0);
    put16(central, 0), put16(central, 0x21), put32(central, crc), put32(central, size), put32(central, size);
    put16(central, nameSize), put16(central, 0), put16(central, 0), put16(central, 0), put16(central, 0);
    put32(central, e.unixMode << 16), put32(central, offset);
    central += e.name;
  }
  const auto count = static_cast<std::uint32_t>(entries.size());
  const auto centralOffset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50), put16(out, 0), put16(out, 0), put16(out, count), put16(out, count);
  put32(out, static_cast<std::uint32_t>(central.size())), put32(out, centralOffset), put16(out, 0);
  std::ofstream(path, std::ios::binary) << out;
}

}  // namespace test_support
