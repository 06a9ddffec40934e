// P on the headless console with the printer channel on a file: the bytes of
// each range, the bounds of both fields, Esc, and printers that fail.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/system/printer_channel.hpp"
#include "tests/viewer/commands_fixture.hpp"
#include "viewer/load_file.hpp"

namespace viewer::testing {
namespace {

using platform::kKeyEnter;
using platform::kKeyEsc;

// 30 lines; line 2 empty, line 3 begins with a tab (stored as 8 blanks).
std::string PrintFile() {
  std::string text = "Regel 1\r\n\r\n\tingesprongen\r\n";
  for (int i = 4; i <= 30; ++i) text += "Regel " + std::to_string(i) + "\r\n";
  return text;
}

// What the printer receives for lines first .. last of PrintFile, and the form feed.
std::string Printed(int first, int last) {
  std::string bytes;
  for (int i = first; i <= last; ++i) {
    bytes += i == 2 ? "" : i == 3 ? "        ingesprongen" : "Regel " + std::to_string(i);
    bytes += "\r\n";
  }
  return bytes + "\f";
}

class PrintingTest : public CommandsTest {
 protected:
  void SetUp() override {
    Start(PrintFile());
    UsePrinter(dir + "/printer.out");
  }
  void UsePrinter(const std::string& setting) { platform::SetUpPrinterChannel(state.Printer, setting.c_str()); }
  std::string PrinterBytes() {
    const std::string all = scratch.Read("printer.out");
    const std::string fresh = all.substr(seen_);
    seen_ = all.size();
    return fresh;
  }
  // P with the keys given: typed text, "\r" Enter, "\x1b" Esc, "\x19" Ctrl-Y (clears the field).
  void Print(const std::string& keys) {
    for (char c : keys) console.PushKey(static_cast<std::uint8_t>(c));
    Run(platform::CharKey('P'));
  }

 private:
  std::size_t seen_ = 0;
};

struct RangeCase {
  const char* name;
  int top;
  std::string keys;
  int first, last;  // 0: nothing printed
  int bells;
};

TEST_F(PrintingTest, PrintsTheChosenLinesAsStoredAndOneFormFeed) {
  const RangeCase cases[] = {
      {"Enter, Enter: the lines in view", 1, "\r\r", 1, 23, 0},
      {"the view near the end", 20, "\r\r", 20, 30, 0},
      {"first = last = LineCount", 1, "30\r30\r", 30, 30, 0},
      {"one line in the middle, hexadecimal", 1, "$A\r10\r", 10, 10, 0},
      {"last below first is refused", 1, "10\r5\r\x19" "12\r", 10, 12, 1},
      {"first below the view: the initial last is refused", 1, "25\r\r\x19" "27\r", 25, 27, 1},
      {"first out of bounds is refused", 1, "31\r\x19" "0\r\x19" "2\r\r", 2, 23, 2},
      {"Esc in the first field", 1, "\x1b", 0, 0, 0},
      {"Esc in the second field", 1, "5\r\x1b", 0, 0, 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    state.TopLine = static_cast<std::uint16_t>(c.top);
    const int bellsBefore = console.BellCount();
    Print(c.keys);
    EXPECT_EQ(PrinterBytes(), c.first == 0 ? "" : Printed(c.first, c.last));
    EXPECT_EQ(console.BellCount() - bellsBefore, c.bells);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(StatusRow(), std::string(78, ' '));  // nothing of the message is left
    EXPECT_EQ(state.TopLine, c.top);
  }
  EXPECT_TRUE(StatusShown("Afdrukken vanaf regel: 20"));
  EXPECT_TRUE(StatusShown("Afdrukken tot regel: 30"));
  EXPECT_TRUE(StatusShown("Bezig met afdrukken..."));  // presented while the job went out
}

// A printer command that never ends: Esc gives the job up, the printer
// notice follows, and the view stays as it was.
TEST_F(PrintingTest, EscGivesUpAPrinterThatHangs) {
  UsePrinter("|sleep 1000");
  state.TopLine = 5;
  state.Bookmarks[1] = Bookmark{true, 5, 1};
  Print("\r\r\x1bx");  // Esc while the job waits; x: the notice's key
  EXPECT_TRUE(StatusShown("FOUT tijdens schrijven naar de printer. Druk een toets in..."));
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(tk.KeyWaiting());
  EXPECT_EQ(state.TopLine, 5);
  EXPECT_TRUE(state.Bookmarks[1].Placed);
}

// Without TAVREX_PRINTER the job goes to lp in the locale's character set.
TEST_F(PrintingTest, TheDefaultPrinterGetsTheLocalesCharacterSet) {
  const std::string bin = scratch.MakeDir("bin");
  const std::string out = dir + "/lp.out";
  scratch.Write("bin/lp", "#!/bin/sh\ncat > '" + out + "'\n", 0755);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (bin + ":" + path).c_str(), 1);
  const char* oldLocale = std::getenv("LC_ALL");
  const std::string locale = oldLocale != nullptr ? oldLocale : "";
  setenv("LC_ALL", "C.UTF-8", 1);
  Load(scratch.Write("CAFE.TXT", "caf\x82 \xC4\xC4\r\n"));
  platform::SetUpPrinterChannel(state.Printer, nullptr);
  Print("\r\r");
  if (oldLocale != nullptr) {
    setenv("LC_ALL", locale.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(test_support::ScratchDir::ReadFile(out), "caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x80\r\n\f");
}

TEST_F(PrintingTest, FailingPrintersGiveTheNotice) {
  const std::string missingDir = dir + "/geen/printer";
  const std::string commands[] = {missingDir, "|exit 1", "|no-such-printer-command", "|true"};
  for (const std::string& setting : commands) {
    SCOPED_TRACE(setting);
    const int framesBefore = static_cast<int>(console.Frames().size());
    UsePrinter(setting);
    Print("\r\rx");  // x: the notice's key
    EXPECT_GE(StatusFrame("FOUT tijdens schrijven naar de printer. Druk een toets in...", framesBefore), 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

class EmptyFilePrintingTest : public CommandsTest {};

TEST_F(EmptyFilePrintingTest, NoFirstLineIsTakenOnlyEscLeaves) {
  Start("");
  const std::string out = dir + "/printer.out";
  platform::SetUpPrinterChannel(state.Printer, out.c_str());
  console.PushKeys({kKeyEnter, platform::CharKey('1'), kKeyEnter, 25, platform::CharKey('0'),
                    kKeyEnter, kKeyEsc});
  Run(platform::CharKey('p'));
  EXPECT_EQ(console.BellCount(), 3);
  EXPECT_EQ(std::filesystem::file_size(out), 0u);
}

}  // namespace
}  // namespace viewer::testing
