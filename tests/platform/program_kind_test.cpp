// Which files are programs of this machine: scripts and ELF programs of the
// machine asked about, any ELF program when that machine cannot be told.
#include "platform/system/program_kind.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

std::string OwnHeader() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  std::string header(64, '\0');
  in.read(header.data(), 64);
  return header;
}

TEST(IsProgramOfThisMachine, TakesScriptsAndOwnElfOnly) {
  const std::string ownHeader = OwnHeader();
  const auto own = ReadElfMachine(ownHeader);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own, OwnMachine());
  std::string otherMachine = ownHeader;
  otherMachine[18] = static_cast<char>(otherMachine[18] + 1);
  std::string relocatable = ownHeader;
  relocatable[16] = 1;
  const struct {
    const char* name;
    std::string header;
    bool known, unknown;  // the answer for the own machine, and when it cannot be told
  } cases[] = {
      {"script", "#!/bin/sh\n", true, true},
      {"own program", ownHeader, true, true},
      {"program of another machine", otherMachine, false, true},
      {"object file", relocatable, false, false},
      {"DOS program", std::string("MZ\x90\0\x03", 5), false, false},
      {"batch text", "REM een batchbestand\r\n", false, false},
      {"empty", "", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsProgramOfThisMachine(c.header, own), c.known) << c.name;
    EXPECT_EQ(IsProgramOfThisMachine(c.header, std::nullopt), c.unknown) << c.name << ", machine unknown";
  }
}

}  // namespace
}  // namespace platform
