// The fixture of the readers of images and archives with the real tools
// (mtools, unzip): a disk's files made at test time, an empty folder to take
// them into, and disks opened as qel opens them.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "launcher/disk_tools.hpp"
#include "tests/support/scratch_dir.hpp"

namespace launcher_test {

class DiskReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"mformat", "mcopy", "mdir", "zip", "unzip"}) {
      ASSERT_FALSE(launcher::FindTool(tool).empty()) << tool << " is missing: scripts/setup installs it";
    }
    files = scratch.MakeDir("files");
    out = scratch.MakeDir("out");
    scratch.Write("files/R.ASC", "plaatje\r\n");
    scratch.Write("files/VOORWRD.TXT", "VOORWOORD\r\n\r\nBeste lezer,\r\n");
    scratch.MakeDir("files/LESSEN");
    scratch.Write("files/LESSEN/Les drie over lussen.txt", std::string(30000, 'l'));
  }
  // Opens path as qel does (a descriptor away from 0-9).
  int Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    fds.push_back(fcntl(fd, F_DUPFD_CLOEXEC, 10));
    close(fd);
    return fds.back();
  }
  void TearDown() override {
    for (int fd : fds) close(fd);
  }
  void ExpectAllFilesOut() {
    EXPECT_EQ(scratch.Read("out/R.ASC"), "plaatje\r\n");
    EXPECT_EQ(scratch.Read("out/VOORWRD.TXT"), "VOORWOORD\r\n\r\nBeste lezer,\r\n");
    EXPECT_EQ(scratch.Read("out/LESSEN/Les drie over lussen.txt"), std::string(30000, 'l'));
  }
  bool OutIsEmpty() const { return std::filesystem::is_empty(out); }

  test_support::ScratchDir scratch;
  std::string files, out;
  std::vector<int> fds;
};

}  // namespace launcher_test
