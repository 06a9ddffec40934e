// What a failed run of a disk tool means for the copy.
#include "launcher/disk_tools.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using launcher::CopyProblem;
using launcher::ToolResult;

// Builds the results of tool runs by hand and checks which problem and which words ToolFailure
// makes of them; the second test runs a real tool that never stops. The results are copies of one
// another with a field changed, so each differs from its base in the one thing the case is about.
// The order of the copies matters, as a later change to a base does not reach them.
TEST(ToolFailure, TellsAMissingToolAFileTooLargeAFullFolderAndADamagedDisk) {
  ToolResult missing;
  ToolResult tooLarge;
  tooLarge.found = tooLarge.started = true;
  // This is a raw wait status: a signal's number stands in the low bits, an exit code one byte
  // higher, so 9 << 8 below is exit code 9.
  tooLarge.waitStatus = SIGXFSZ;  // ended by the signal
  ToolResult pastUsersLimit = tooLarge;
  // With the user's own limit set, the same signal means FileLimit, and the detail gives that
  // limit.
  pastUsersLimit.userFileLimit = 51200;
  ToolResult failed;
  failed.found = failed.started = true;
  failed.waitStatus = 9 << 8;  // exit code 9
  ToolResult crashed = failed;
  crashed.waitStatus = SIGSEGV;
  ToolResult full = failed;
  // The exit code is still 9, but the text about the full device must win over Damaged.
  full.errors = "plain_io: No space left on device\nShort write 8704 instead of 18432\n";
  const struct {
    const char* what;
    ToolResult result;
    const char* tool;
    CopyProblem problem;
    std::string detail;
  } cases[] = {
      {"missing", missing, "mdir", CopyProblem::ToolMissing, "mtools"},
      {"missing lsar", missing, "lsar", CopyProblem::ToolMissing, "unar"},
      {"past qel's size limit", tooLarge, "mcopy", CopyProblem::TooLarge, ""},
      {"past the user's size limit", pastUsersLimit, "mcopy", CopyProblem::FileLimit, "51200"},
      {"no room", full, "mcopy", CopyProblem::NoRoom, "de schijf is vol"},
      {"failed", failed, "mdir", CopyProblem::Damaged, "mdir: init: non DOS media"},
      {"failed without a word", failed, "unar", CopyProblem::Damaged, "unar: afsluitwaarde 9"},
      {"crashed without a word", crashed, "unar", CopyProblem::Damaged, "unar: gestopt door signaal 11"},
  };
  for (const auto& c : cases) {
    // An empty last argument makes the detail fall back on the exit code or the signal. The names
    // are compared as std::string, since two char pointers would compare by address.
    const auto copy = launcher::ToolFailure(c.result, c.tool, c.tool == std::string("unar") ? "" : "init: non DOS media");
    EXPECT_EQ(copy.problem, c.problem) << c.what;
    EXPECT_EQ(copy.detail, c.detail) << c.what;
  }
}

// yes writes without end, as a tool does that asks its empty input again and again.
TEST(RunTool, StopsAToolThatWritesWithoutEnd) {
  launcher::ToolRun run;
  run.tool = "yes";
  const ToolResult result = launcher::RunTool(run);
  EXPECT_TRUE(result.outputCut);
  EXPECT_LE(result.output.size(), launcher::kMaxToolOutput);
  // Output that was cut counts as a failure, so a partial listing is not taken for a whole one.
  EXPECT_FALSE(result.Succeeded());
  EXPECT_EQ(launcher::ToolFailure(result, "arc", "").detail, "arc: gestopt na meer dan 8 MB aan uitvoer");
}

}  // namespace
