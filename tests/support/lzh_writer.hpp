// Test support: writes an LHA archive of stored (-lh0-) entries byte by
// byte, for archives lha will not make: names with "..", absolute names,
// names with control characters, and links. Level 0 headers carry a plain
// name; a link needs a level 2 header with the Unix mode, its name
// "NAME|TARGET" as LHa for UNIX writes it.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

struct LzhFixtureEntry {
  std::string name;
  std::string data;
  std::string linkTarget = {};  // not empty: a link to it (data ignored)
};

inline std::uint16_t Crc16(const std::string& data) {
  std::uint16_t crc = 0;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc & 1u) != 0 ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001u) : crc >> 1;
  }
  return crc;
}

inline void WriteStoredLzh(const std::string& path, const std::vector<LzhFixtureEntry>& entries) {
  const auto put16 = [](std::string& s, std::uint32_t v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); };
  const auto put32 = [&](std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); };
  std::string out;
  for (const LzhFixtureEntry& e : entries) {
    const std::string data = e.linkTarget.empty() ? e.data : std::string();
    const auto size = static_cast<std::uint32_t>(data.size());
    if (e.linkTarget.empty()) {
      std::string body = "-lh0-";
      put32(body, size), put32(body, size), put32(body, 0x1B2E0000u), body += '\x20', body += '\0';
      body += static_cast<char>(e.name.size()), body += e.name;
      put16(body, Crc16(data));
      unsigned sum = 0;
      for (unsigned char c : body) sum += c;
      out += static_cast<char>(body.size()), out += static_cast<char>(sum & 0xFF), out += body, out += data;
    } else {
      const std::string name = e.name + "|" + e.linkTarget;
      std::string extensions;
      put16(extensions, static_cast<std::uint32_t>(3 + name.size())), extensions += '\x01', extensions += name;
      put16(extensions, 5), extensions += '\x50', put16(extensions, 0120777);
      put16(extensions, 0);
      std::string base = "-lhd-";
      put32(base, 0), put32(base, 0), put32(base, 0x60000000u), base += '\x20', base += '\x02';
      put16(base, Crc16({})), base += 'U';
      put16(out, static_cast<std::uint32_t>(2 + base.size() + extensions.size()));
      out += base + extensions;
    }
  }
  out += '\0';
  std::ofstream(path, std::ios::binary) << out;
}

}  // namespace test_support
