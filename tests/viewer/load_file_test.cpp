// Loading beyond the line rules: UTF-8 texts decoded (and put back byte for
// byte when a later line is no UTF-8), streams read to their end, Esc and
// Ctrl-C stopping any loading with what was read kept, and the notices.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "reading/text_source.hpp"
#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/line_store.hpp"
#include "viewer/load_file.hpp"

namespace viewer {
namespace {

using testing::Padded;
using testing::ViewerTest;

std::string Line(ViewerState& state, int n) { return std::string(FetchLine(state, static_cast<std::uint16_t>(n)).View()); }

// A text in UTF-8 and the same text in code page 437.
const std::string kUtf8Text = "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90 Financi\xC3\xABle zaken\r\n"
                              "\xE2\x94\x82 caf\xC3\xA9 \xE2\x96\x91\xE2\x96\x88 \xE2\x94\x82\r\n";
const std::string kCp437Text = "\xDA\xC4\xBF Financi\x89le zaken\r\n\xB3 caf\x82 \xB0\xDB \xB3\r\n";

// Records each notice's status row and answers it with a key.
class LoadTest : public ViewerTest {
 protected:
  LoadTest() {
    console.onIdle = [this](platform::HeadlessConsole& c) {
      notices.push_back(c.RowText(25, 2, 79));
      c.PushKey('x');
    };
  }
  std::string Told(const std::string& notice) const { return Padded(notice + ". Druk een toets in..."); }
  std::vector<std::string> notices;
};

TEST_F(LoadTest, AUtf8TextIsDecodedAndShowsAsItsCodePage437Twin) {
  Start(kCp437Text, "CP437.TXT");
  const std::string row1 = TextRow(1), row2 = TextRow(2);
  Load(scratch.Write("UTF8.TXT", kUtf8Text));
  EXPECT_EQ(TextRow(1), row1);
  EXPECT_EQ(TextRow(2), row2);
  EXPECT_EQ(Line(state, 1), "\xDA\xC4\xBF Financi\x89le zaken");
  EXPECT_EQ(state.BytesText, std::to_string(kUtf8Text.size()));  // the file's size
  EXPECT_EQ(notices, std::vector<std::string>{});
}

TEST_F(LoadTest, ALaterLineThatIsNoUtf8PutsEveryLineBackByteForByte) {
  // 30 UTF-8 lines, the first screen drawn from them, then a code-page-437 byte.
  std::string text = "alleen ASCII\r\n";
  for (int i = 2; i <= 30; ++i) text += "\xE2\x94\x80 regel " + std::to_string(i) + "\r\n";
  text += std::string(120, '\xC4') + "\xE2\x94\x80 laatste\r\n";  // 131 bytes, 122 characters as UTF-8
  Start(text);
  EXPECT_EQ(state.LineCount, 31);
  EXPECT_EQ(Line(state, 1), "alleen ASCII");
  EXPECT_EQ(Line(state, 2), "\xE2\x94\x80 regel 2");
  EXPECT_EQ(TextRow(2), Padded("\xE2\x94\x80 regel 2"));  // the screen drawn anew
  EXPECT_EQ(Line(state, 31).size(), 128u);
  EXPECT_EQ(notices, std::vector<std::string>{Told("1 regel ingekort tot 128 tekens")});
}

// The pictures of control bytes in a UTF-8 text stay pictures: ○ (9) is no
// tab, ◙ (10) and ♪ (13) end no line, → (26) ends no text; a real tab beside
// them still stands every 8 columns.
TEST_F(LoadTest, DecodedPicturesOfControlBytesStayPictures) {
  Start("A\xE2\x97\x98" "B\xE2\x97\x8B" "C\xE2\x97\x99\xE2\x99\xAA\xE2\x86\x92\xE2\x86\x90\n"
        "\xE2\x97\x8B\tX\n");
  ASSERT_EQ(state.LineCount, 2);
  EXPECT_EQ(Line(state, 1), "A\x08" "B\x09" "C\x0A\x0D\x1A\x1B");
  EXPECT_EQ(Line(state, 2), "\x09       X");
  EXPECT_EQ(TextRow(1).substr(0, 8), "A\x08" "B\x09" "C\x0A\x0D\x1A");
}

TEST_F(LoadTest, ACutCountedInTheDecodedForm) {
  // 128 box characters are 384 bytes but fit a stored line.
  std::string boxes;
  for (int i = 0; i < 128; ++i) boxes += "\xE2\x94\x80";
  Start(boxes + "\r\n" + boxes + "\xE2\x94\x80\r\n");
  EXPECT_EQ(Line(state, 1), std::string(128, '\xC4'));
  EXPECT_EQ(notices, std::vector<std::string>{Told("1 regel ingekort tot 128 tekens")});
}

TEST_F(LoadTest, BothLimitsInOneNotice) {
  std::string text = std::string(200, 'x') + "\r\n" + std::string(130, 'y') + "\r\n";
  text += NumberedLines(64000);
  Start(text);
  EXPECT_EQ(state.LineCount, 64000);
  EXPECT_EQ(notices, std::vector<std::string>{Told("Na 64000 regels gestopt, 2 ingekort tot 128 tekens")});
}

// Beyond the 512 bytes the reader keeps of a line, blanks cut nothing;
// anything else there does.
TEST_F(LoadTest, BlanksFarBeyondTheLineCutNothing) {
  Start(std::string(100, 'a') + std::string(600, ' ') + "\t\r\n" + std::string(100, 'b') + std::string(600, ' ') +
        "x\r\n");
  EXPECT_EQ(Line(state, 1), std::string(100, 'a') + std::string(28, ' '));
  EXPECT_EQ(notices, std::vector<std::string>{Told("1 regel ingekort tot 128 tekens")});
}

TEST(BytesText, DigitsOrForAnEndlessStreamMegabytes) {
  EXPECT_EQ(BytesText(0), "0");
  EXPECT_EQ(BytesText(9999999999LL), "9999999999");
  EXPECT_EQ(BytesText(10000000000LL), "9536 MB");
}

// A stream: all its lines are in the pipe, whose writer stays: the viewer
// waits for more until Esc (or Ctrl-C) stops it.
TEST_F(LoadTest, AStreamThatStallsIsStoppedByEscOrCtrlCWithItsLinesKept) {
  for (platform::KeyCode stop : {platform::kKeyEsc, platform::kKeyBreak}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string lines = NumberedLines(100, "Regel", "\n");
    ASSERT_EQ(write(fds[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    const std::string path = "/proc/self/fd/" + std::to_string(fds[0]);
    console.PushKeyAt(console.VirtualTime().Now() + 5000, stop);
    notices.clear();
    ASSERT_TRUE(StartUp(state, {path, dir + "/"}));
    EXPECT_EQ(state.LineCount, 100);
    EXPECT_EQ(state.BytesText, std::to_string(lines.size()));
    EXPECT_EQ(TextRow(1), Padded("Regel 1"));
    EXPECT_EQ(notices, std::vector<std::string>{Told("Lezen afgebroken: het bestand is niet helemaal gelezen")});
    ShutDown(state);
    close(fds[0]);
    close(fds[1]);
  }
}

TEST_F(LoadTest, AFifoIsReadToItsEndAndBytesIsWhatWasRead) {
  const std::string fifo = scratch.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int writer = open(fifo.c_str(), O_RDWR);  // a FIFO may be held open both ways
  const std::string text = NumberedLines(30);
  ASSERT_EQ(write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  // The writer goes once the viewer has the FIFO open: then the end is seen.
  std::thread closer([&] {
    usleep(100 * 1000);
    close(writer);
  });
  ASSERT_TRUE(StartUp(state, {fifo, dir + "/"}));
  closer.join();
  EXPECT_EQ(state.LineCount, 30);
  EXPECT_EQ(state.BytesText, std::to_string(text.size()));
  EXPECT_EQ(notices, std::vector<std::string>{});
}

TEST_F(LoadTest, AnEndlessDeviceIsStoppedWithOneLineKept) {
  console.PushKeyAt(200, platform::kKeyBreak);
  ASSERT_TRUE(StartUp(state, {"/dev/zero", dir + "/"}));
  EXPECT_EQ(state.LineCount, 1);
  EXPECT_EQ(Line(state, 1), std::string(128, '\0'));
  EXPECT_GT(std::stol(state.BytesText), 8192);
  EXPECT_EQ(notices, std::vector<std::string>{Told("Lezen afgebroken, 1 regel ingekort tot 128 tekens")});
}

TEST_F(LoadTest, AProcFileWithoutASizeIsReadAsAStream) {
  ASSERT_TRUE(StartUp(state, {"/proc/self/status", dir + "/"}));
  EXPECT_GT(state.LineCount, 5);
  EXPECT_EQ(Line(state, 1).substr(0, 5), "Name:");
  EXPECT_GT(std::stol(state.BytesText), 0);
}

TEST_F(LoadTest, ALongRegularFileIsStoppedByEscAndKeysTypedAfterItStay) {
  const std::string path = scratch.Write("GROOT.TXT", NumberedLines(60000, std::string(100, 'x')));
  console.PushKey(platform::kKeyDown);  // typed ahead, then Esc, then End
  console.PushKeyAt(3, platform::kKeyEsc);
  console.PushKeyAt(4, platform::kKeyEnd);
  console.RecordFrames(true);
  ASSERT_TRUE(StartUp(state, {path, dir + "/"}));
  EXPECT_GT(state.LineCount, 23);
  EXPECT_LT(state.LineCount, 10000);
  EXPECT_EQ(state.BytesText, std::to_string(std::filesystem::file_size(path)));
  // The notice stood, and End (typed after Esc) was its key; Down went with the Esc.
  const std::string told = Told("Lezen afgebroken: het bestand is niet helemaal gelezen");
  bool shown = false;
  for (const auto& frame : console.Frames()) {
    std::string row;
    for (int c = 2; c <= 79; ++c) row.push_back(static_cast<char>(frame[24 * 80 + c - 1].ch));
    shown = shown || row == told;
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(notices.size(), 0u);
  EXPECT_FALSE(tk.KeyWaiting());
}

}  // namespace
}  // namespace viewer
