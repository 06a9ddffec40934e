// The terminal console's own logic on a pseudo-terminal the test holds both
// ends of: keys decoded from what is typed, a burst of keys carried out
// before anything is presented, a hang-up becoming Esc, a continue setting
// the modes again and repainting, and the window-size request (sent only
// where it can be understood, honoured or not).
#include "platform/terminal/terminal_console.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

class ConsoleOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    winsize size{};
    size.ws_row = 10;
    size.ws_col = 40;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  void TearDown() override {
    console_.reset();
    if (master_ >= 0) close(master_);
    close(slave_);
  }
  void Open(TerminalOptions options = {}) {
    options.columns = 40;
    std::string error;
    console_ = OpenTerminalOn(slave_, slave_, options, error);
    ASSERT_NE(console_, nullptr) << error;
  }
  void Type(std::string_view bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  // Everything the console wrote since the last call.
  std::string Written() {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    return out;
  }

  int master_ = -1;
  int slave_ = -1;
  std::unique_ptr<Console> console_;
};

TEST_F(ConsoleOnPty, TypedKeysArriveAsPcCodes) {
  Open();
  Type("\x1b[A\x1bx\xc3\xa9\x03");
  EXPECT_EQ(console_->WaitKey(), kKeyUp);
  EXPECT_EQ(console_->WaitKey(), ExtendedKey(45));  // Alt-x
  EXPECT_EQ(console_->WaitKey(), 130);               // é
  EXPECT_EQ(console_->WaitKey(), kKeyBreak);
  Type("\x1b");
  EXPECT_EQ(console_->WaitKey(), kKeyEsc);  // once the delay has passed
}

TEST_F(ConsoleOnPty, InTheCLocaleTypedUtf8IsNoCharacter) {
  setenv("LC_ALL", "C", 1);
  Open();
  Type("\xc3\xa9x");
  EXPECT_EQ(console_->WaitKey(), 'x');
}

TEST_F(ConsoleOnPty, ABurstOfKeysIsCarriedOutBeforeAnythingIsPresented) {
  Open();
  console_->Video().At(1, 1) = {'A', 0x07};
  Type("jjj");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // all three have arrived
  (void)Written();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(console_->WaitKey(), 'j');
    console_->Video().At(1, 1).ch = static_cast<std::uint8_t>(130 + i);  // é, â, ä
  }
  EXPECT_EQ(Written(), "") << "no frame while keys wait";
  EXPECT_FALSE(console_->KeyWaiting());  // now it presents: only the screen after the burst
  const std::string frame = Written();
  EXPECT_NE(frame.find("ä"), std::string::npos);
  EXPECT_EQ(frame.find("é"), std::string::npos);
  EXPECT_EQ(frame.find("â"), std::string::npos);
}

TEST_F(ConsoleOnPty, AHangUpBecomesEscFromThenOn) {
  Open();
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &previous);  // the hang-up's SIGHUP would end the test
  close(master_);
  master_ = -1;
  EXPECT_EQ(console_->WaitKey(), kKeyEsc);
  EXPECT_EQ(console_->TakeKey(), kKeyEsc);
  EXPECT_TRUE(console_->KeyWaiting());
  console_.reset();
  sigaction(SIGHUP, &previous, nullptr);
}

TEST_F(ConsoleOnPty, AContinueSetsTheModesAgainAndRepaints) {
  Open();
  console_->Video().At(1, 1) = {'A', 0x07};
  console_->Present();
  (void)Written();
  // Meanwhile a shell made the terminal cooked and wrote on it.
  termios cooked{};
  tcgetattr(slave_, &cooked);
  cooked.c_lflag |= ICANON | ECHO;
  tcsetattr(slave_, TCSANOW, &cooked);
  raise(SIGCONT);
  console_->Present();
  termios now{};
  tcgetattr(slave_, &now);
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_EQ(now.c_oflag & ONLCR, 0u) << "a line feed moves the cursor down only";
  const std::string frame = Written();
  EXPECT_NE(frame.find("\x1b[?1049h"), std::string::npos) << "the alternate screen again";
  EXPECT_NE(frame.find("\x1b[H\x1b[2J"), std::string::npos) << "a repaint";
  EXPECT_NE(frame.find('A'), std::string::npos);
}

TEST_F(ConsoleOnPty, ReleaseGivesTheModesAndTheWholeScreenBack) {
  termios before{};
  tcgetattr(slave_, &before);
  Open();
  (void)Written();
  console_->Release();
  termios after{};
  tcgetattr(slave_, &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  const std::string leave = Written();
  EXPECT_NE(leave.find("\x1b[1;10r"), std::string::npos);
  EXPECT_NE(leave.find("\x1b[?1049l"), std::string::npos);
}

TEST_F(ConsoleOnPty, RequestSizeAsksOnlyWhenSmallerAndFollowsTheAnswer) {
  Open();
  EXPECT_TRUE(console_->RequestSize(10, 40));
  EXPECT_EQ(Written().find("\x1b[8;"), std::string::npos) << "large enough: nothing asked";

  EXPECT_FALSE(console_->RequestSize(25, 80));  // nobody answers
  EXPECT_NE(Written().find("\x1b[8;25;80t"), std::string::npos);
  EXPECT_EQ(console_->DisplayRows(), 10);

  // A terminal that honours the request resizes; the console sees the new size.
  std::thread answer([this] {
    for (int i = 0; i < 200; ++i) {
      if (Written().find("\x1b[8;25;80t") != std::string::npos) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        ioctl(master_, TIOCSWINSZ, &size);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  EXPECT_TRUE(console_->RequestSize(25, 80));
  answer.join();
  EXPECT_EQ(console_->DisplayRows(), 25);
  EXPECT_EQ(console_->DisplayColumns(), 80);
}

TEST_F(ConsoleOnPty, NoSizeRequestToATerminalThatDoesNotSpeakCsi) {
  setenv("TERM", "vt52", 1);
  Open();
  (void)Written();
  EXPECT_FALSE(console_->RequestSize(25, 80));
  EXPECT_EQ(Written().find("8;25;80t"), std::string::npos);
}

TEST_F(ConsoleOnPty, OpenRefusesInDutch) {
  std::string error;
  TerminalOptions options;
  options.minRows = 24;
  options.minColumns = 80;
  EXPECT_EQ(OpenTerminalOn(slave_, slave_, options, error), nullptr);
  EXPECT_EQ(error, "de terminal heeft 10 regels en 40 kolommen; minstens 24 regels en 80 kolommen zijn nodig");
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  EXPECT_EQ(OpenTerminalOn(pipeFds[0], pipeFds[1], {}, error), nullptr);
  EXPECT_EQ(error, "standaardinvoer en -uitvoer moeten een terminal zijn");
  close(pipeFds[0]);
  close(pipeFds[1]);
  setenv("TERM", "geen-bekende-terminal", 1);
  EXPECT_EQ(OpenTerminalOn(slave_, slave_, {}, error), nullptr);
  EXPECT_EQ(error, "het terminaltype \"geen-bekende-terminal\" is onbekend");
  setenv("TERM", "\x1B]0;titel\x07", 1);  // the name reaches standard error made safe
  EXPECT_EQ(OpenTerminalOn(slave_, slave_, {}, error), nullptr);
  EXPECT_EQ(error, "het terminaltype \"?]0;titel?\" is onbekend");
}

}  // namespace
}  // namespace platform
