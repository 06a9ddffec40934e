// The printer channel on its own: a path kept open for appending, and a shell
// command per job, with every way a printer can refuse or fail.
#include "platform/system/printer_channel.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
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

TEST_F(PrinterChannelTest, UnsetOrEmptyMeansLpInTheLocalesCharacterSet) {
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    SetUpPrinterChannel(channel_, setting);
    EXPECT_TRUE(channel_.isCommand);
    EXPECT_EQ(channel_.command, "lp");
    EXPECT_TRUE(channel_.toLocale);
  }
  for (const std::string& setting : {std::string("|lp"), Path("printer.out")}) {
    SetUpPrinterChannel(channel_, setting.c_str());
    EXPECT_FALSE(channel_.toLocale) << setting;  // the user's own: the exact bytes
  }
}

// Sets the user's locale (LC_ALL) for the life of the object.
class CharacterSet {
 public:
  explicit CharacterSet(const char* locale) {
    if (const char* old = std::getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", locale, 1);
  }
  ~CharacterSet() {
    if (old_) {
      setenv("LC_ALL", old_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

// The job in the locale's set: UTF-8 gets the glyphs, ASCII a transliteration
// and "?" for what has none; the line ends and the form feed stay.
TEST_F(PrinterChannelTest, LpGetsTheJobInTheLocalesCharacterSet) {
  struct Case {
    const char* locale;
    std::string want;
  };
  const Case cases[] = {
      {"C.UTF-8", "caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x8C \xC3\x9F \xC2\xA2\r\n\f"},
      {"C", "caf? -+ ss ?\r\n\f"},
  };
  for (const Case& c : cases) {
    CharacterSet set(c.locale);
    const std::string out = Path("lp.out");
    SetUpPrinterChannel(channel_, ("|cat > '" + out + "'").c_str());
    channel_.toLocale = true;  // as for the unset setting, without a real spooler
    EXPECT_TRUE(RunJob({"caf\x82 \xC4\xDA \xE1 \x9B\r\n", "\f"})) << c.locale;
    EXPECT_EQ(Contents(out), c.want) << c.locale;
  }
}

// Processes of a process group that have not ended (zombies left to a parent
// that does not reap them do not count), after a moment for them to end.
int LiveProcessesInGroup(pid_t group) {
  int live = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    live = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
      std::istringstream rest(line.substr(line.rfind(')') + 2));
      char state = 0;
      long parent = 0, pgrp = 0;
      rest >> state >> parent >> pgrp;
      if (pgrp == group && state != 'Z') ++live;
    }
    if (live == 0) break;
    usleep(20 * 1000);
  }
  return live;
}

// A printer that never takes the job: the waits ask again and again, and a
// no gives the job up at once; a command is ended with all it started.
TEST_F(PrinterChannelTest, APrinterThatHangsIsGivenUpWhenAsked) {
  const std::string fifo = Path("stil");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // opens, never reads
  const std::string pidFile = Path("pid");
  const std::string settings[] = {fifo, "|echo $$ > '" + pidFile + "'; sleep 1000"};
  for (const std::string& setting : settings) {
    SCOPED_TRACE(setting);
    SetUpPrinterChannel(channel_, setting.c_str());
    int asked = 0;
    PrintJob job(channel_, [&] { return ++asked < 5; });
    bool sent = job.Write(std::string(200000, 'x'));
    sent = job.Finish() && sent;
    EXPECT_FALSE(sent);
    EXPECT_TRUE(job.GivenUp());
    EXPECT_EQ(asked, 5);
  }
  close(reader);
  EXPECT_EQ(LiveProcessesInGroup(std::stoi(Contents(pidFile))), 0);  // the shell and its sleep are gone
}

TEST_F(PrinterChannelTest, ASlowCommandIsWaitedForWhileTheWaitsSayGoOn) {
  const std::string out = Path("traag.out");
  SetUpPrinterChannel(channel_, ("|sleep 0.2; cat > '" + out + "'").c_str());
  int asked = 0;
  PrintJob job(channel_, [&] { return ++asked > 0; });
  EXPECT_TRUE(job.Write(std::string(100000, 'y')));  // more than the pipe holds: waits for room
  EXPECT_TRUE(job.Finish());
  EXPECT_GT(asked, 3);
  EXPECT_EQ(Contents(out).size(), 100000u);
}

TEST_F(PrinterChannelTest, PathIsKeptOpenAndAppendedTo) {
  const std::string path = Path("printer.out");
  std::ofstream(path) << "before\n";
  SetUpPrinterChannel(channel_, path.c_str());
  ASSERT_FALSE(channel_.isCommand);
  ASSERT_GE(channel_.fd, 0);
  EXPECT_TRUE(RunJob({"een\r\n", "\f"}));
  EXPECT_TRUE(RunJob({"twee\r\n", "\f"}));
  EXPECT_EQ(Contents(path), "before\neen\r\n\ftwee\r\n\f");
}

TEST_F(PrinterChannelTest, PathThatCannotBeOpenedFailsEveryJob) {
  const std::string fifo = Path("no_reader");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {Path("missing/dir/printer"), fifo}) {
    SetUpPrinterChannel(channel_, path.c_str());  // a FIFO without a reader must not hang
    EXPECT_EQ(channel_.fd, -1) << path;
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
  ASSERT_GE(channel_.fd, 0);
  EXPECT_TRUE(RunJob({"eerst\r\n"}));
  close(reader);
  EXPECT_FALSE(RunJob({"dan\r\n"}));  // EPIPE; SIGPIPE would have ended the test
}

TEST_F(PrinterChannelTest, CommandGetsTheJobOnItsInput) {
  const std::string out = Path("job.out");
  const std::string setting = "|cat > '" + out + "'";
  SetUpPrinterChannel(channel_, setting.c_str());
  ASSERT_TRUE(channel_.isCommand);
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
