// The printer channel on its own: a path kept open for appending, and a shell
// command per job, with every way a printer can refuse or fail.
#include "platform/printer_channel.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

class PrinterChannelTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseChannel(channel_); }
  std::string Path(const char* name) const { return scratch_.File(name); }
  static std::string Contents(const std::string& path) { return test_support::ScratchDir::ReadFile(path); }
  // One job of the given pieces; the result of Finish (false if a write failed).
  bool RunJob(std::initializer_list<std::string_view> pieces) {
    PrintJob job(channel_);
    for (std::string_view piece : pieces) {
      if (!job.Write(piece)) {
        (void)job.Finish();
        return false;
      }
    }
    return job.Finish();
  }

  test_support::ScratchDir scratch_;
  PrinterChannel channel_;
};

TEST_F(PrinterChannelTest, UnsetOrEmptyMeansLp) {
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    SetUpPrinterChannel(channel_, setting);
    EXPECT_TRUE(channel_.IsCommand);
    EXPECT_EQ(channel_.Command, "lp");
  }
}

TEST_F(PrinterChannelTest, PathIsKeptOpenAndAppendedTo) {
  const std::string path = Path("printer.out");
  std::ofstream(path) << "before\n";
  SetUpPrinterChannel(channel_, path.c_str());
  ASSERT_FALSE(channel_.IsCommand);
  ASSERT_GE(channel_.Fd, 0);
  EXPECT_TRUE(RunJob({"een\r\n", "\f"}));
  EXPECT_TRUE(RunJob({"twee\r\n", "\f"}));
  EXPECT_EQ(Contents(path), "before\neen\r\n\ftwee\r\n\f");
}

TEST_F(PrinterChannelTest, PathThatCannotBeOpenedFailsEveryJob) {
  const std::string fifo = Path("no_reader");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {Path("missing/dir/printer"), fifo}) {
    SetUpPrinterChannel(channel_, path.c_str());  // a FIFO without a reader must not hang
    EXPECT_EQ(channel_.Fd, -1) << path;
    EXPECT_FALSE(RunJob({"x\r\n"})) << path;
    EXPECT_FALSE(RunJob({"x\r\n"})) << path;
  }
}

TEST_F(PrinterChannelTest, ReaderGoingAwayIsAFailureNotADeath) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  SetUpPrinterChannel(channel_, fifo.c_str());
  ASSERT_GE(channel_.Fd, 0);
  EXPECT_TRUE(RunJob({"eerst\r\n"}));
  close(reader);
  EXPECT_FALSE(RunJob({"dan\r\n"}));  // EPIPE; SIGPIPE would have ended the test
}

TEST_F(PrinterChannelTest, CommandGetsTheJobOnItsInput) {
  const std::string out = Path("job.out");
  const std::string setting = "|cat > '" + out + "'";
  SetUpPrinterChannel(channel_, setting.c_str());
  ASSERT_TRUE(channel_.IsCommand);
  EXPECT_TRUE(RunJob({"regel 1\r\n", "\r\n", "\f"}));
  EXPECT_EQ(Contents(out), "regel 1\r\n\r\n\f");
  const std::string big(200000, 'x');  // more than a pipe holds
  EXPECT_TRUE(RunJob({big, "\f"}));
  EXPECT_EQ(Contents(out).size(), big.size() + 1);
}

TEST_F(PrinterChannelTest, FailingCommandsFailTheJob) {
  const std::string out = Path("part.out");
  const std::string big(200000, 'x');
  struct Case {
    std::string command;
    std::string job;
  };
  const Case cases[] = {
      {"cat > /dev/null; exit 3", "x\r\n"},          // exits non-zero
      {"no-such-printer-command-here", "x\r\n"},     // sh exits 127
      {"true", "x\r\n"},                             // reads nothing
      {"dd bs=1 count=3 of='" + out + "' 2>/dev/null", "regel\r\n"},  // stops reading early
      {"true", big},                                 // gone while the pipe is full
      {"cat > /dev/null; kill -9 $$", "x\r\n"},      // ended by a signal
  };
  for (const Case& c : cases) {
    const std::string setting = "|" + c.command;
    SetUpPrinterChannel(channel_, setting.c_str());
    EXPECT_FALSE(RunJob({c.job, "\f"})) << c.command;
  }
}

// The command's own output must not reach the terminal the viewer draws on.
TEST_F(PrinterChannelTest, CommandOutputGoesNowhere) {
  const std::string captured = Path("captured");
  const int saved1 = dup(1), saved2 = dup(2);
  const int sink = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(sink, 1);
  dup2(sink, 2);
  SetUpPrinterChannel(channel_, "|echo request id is 1; echo warning >&2; cat > /dev/null");
  const bool ok = RunJob({"x\r\n", "\f"});
  dup2(saved1, 1);
  dup2(saved2, 2);
  close(saved1);
  close(saved2);
  close(sink);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Contents(captured), "");
}

}  // namespace
}  // namespace platform
