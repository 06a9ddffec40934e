// What a failed run of a disk tool means for the copy.
#include "launcher/disk_tools.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using launcher::CopyProblem;
using launcher::ToolResult;

TEST(ToolFailure, TellsAMissingToolAFileTooLargeAndADamagedDisk) {
  ToolResult missing;
  ToolResult tooLarge;
  tooLarge.found = tooLarge.started = true;
  tooLarge.waitStatus = SIGXFSZ;  // ended by the signal
  ToolResult failed;
  failed.found = failed.started = true;
  failed.waitStatus = 9 << 8;  // exit code 9
  const struct {
    const char* what;
    ToolResult result;
    CopyProblem problem;
    std::string detail;
  } cases[] = {
      {"missing", missing, CopyProblem::ToolMissing, "mdir"},
      {"past the size limit", tooLarge, CopyProblem::TooLarge, ""},
      {"failed", failed, CopyProblem::Damaged, "mdir: init: non DOS media"},
  };
  for (const auto& c : cases) {
    const auto copy = launcher::ToolFailure(c.result, "mdir", "init: non DOS media");
    EXPECT_EQ(copy.problem, c.problem) << c.what;
    EXPECT_EQ(copy.detail, c.detail) << c.what;
  }
}

}  // namespace
