// Loading a text file into the line store: the line rules, the counts the
// status line shows, the first screen during loading, the 64000-line limit,
// paging through the backing file, and the fatal errors of loading.
#include "reading/read_report.hpp"
#include "toolkit/virtual_array.hpp"
#include "viewer/line_store.hpp"
#include "viewer/load_file.hpp"

#include <sys/stat.h>

#include "tests/support/file_size_limit.hpp"
#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/startup.hpp"

namespace viewer {
namespace {

using testing::Padded;
using testing::ViewerTest;

// Loads files of chosen bytes through the fixture, then compares the lines read back, the counts
// in the state and the rows on the screen. This helper reads every stored line through FetchLine,
// numbered from 1, and copies each into a string of its own, so a later fetch cannot change it.
// The tests with a notice arrange its key before loading, since loading waits for one. The last
// group lets loading fail and checks how the run ends.
std::vector<std::string> StoredLines(ViewerState& state) {
  std::vector<std::string> lines;
  for (int n = 1; n <= state.LineCount; ++n) {
    lines.emplace_back(FetchLine(state, static_cast<std::uint16_t>(n)).View());
  }
  return lines;
}

struct LineCase {
  const char* name;
  std::string bytes;
  // The lines as stored, so with tabs already expanded and the text cut at 128.
  std::vector<std::string> lines;
  int cut = 0;  // lines cut at 128 characters, told by a notice
};

// Defined ahead of the table because objects at namespace scope in one source file are built in
// order, and the table copies both strings.
const std::string k300(300, 'x');
const std::string k128(128, 'x');

// The long rows place line ends around byte 8192. After 8191 x's the CR is byte 8192 and the LF
// starts the next buffer, yet the pair must count as one end. After 8190 the CR LF ends the buffer
// exactly, so the LF that follows is an end of its own and gives an empty line.
const LineCase kLineCases[] = {
    {"CR LF between lines, none at the end", "A\r\nB", {"A", "B"}},
    {"LF between lines", "A\nB\n", {"A", "B"}},
    {"a lone CR ends a line", "A\rB\r", {"A", "B"}},
    {"CR CR LF gives an empty line", "A\r\r\nB", {"A", "", "B"}},
    {"LF LF gives an empty line", "A\n\nB", {"A", "", "B"}},
    {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
    {"CR LF then LF", "A\r\n\nB", {"A", "", "B"}},
    {"mixed ends", "A\r\nB\nC\rD", {"A", "B", "C", "D"}},
    {"a final line end adds no line", "A\r\n", {"A"}},
    {"a final LF adds no line", "A\n", {"A"}},
    {"an empty file has no lines", "", {}},
    {"Ctrl-Z alone", "\x1A", {}},
    {"Ctrl-Z ends the text", "A\x1A\r\nB\r\n", {"A"}},
    {"Ctrl-Z after a line end", "A\r\n\x1A" "B", {"A"}},
    {"only line ends", "\r\n\r\n", {"", ""}},
    {"a leading tab gives 8 blanks", "\tX", {"        X"}},
    {"a tab after 5 characters gives 3 blanks", "abcde\tX", {"abcde   X"}},
    {"a tab after 8 characters gives 8 blanks", "abcdefgh\tX", {"abcdefgh        X"}},
    {"300 characters keep 128", k300 + "\r\nB", {k128, "B"}, 1},
    {"blanks beyond 128 are no cut", k128 + "   \t \r\n", {k128}},
    {"tabs expand before the cut", std::string(120, 'x') + "\tyz", {std::string(120, 'x') + "        "}, 1},
    {"Ctrl-Z in the skipped rest of a long line", k300 + "\x1A\r\nB", {k128}, 1},
    {"Ctrl-Z beyond the kept 512 bytes", std::string(600, 'x') + "\x1A\nB", {k128}, 1},
    {"a line end beyond the kept 512 bytes", std::string(9000, 'x') + "\nB", {k128, "B"}, 1},
    {"control bytes stay", std::string("\x00\x0C\x1B[2J\xFF\x07", 8), {std::string("\x00\x0C\x1B[2J\xFF\x07", 8)}},
    {"a CR LF split over the read buffer's end",
     std::string(8191, 'x') + "\r\nB", {k128, "B"}, 1},
    {"a lone CR at the read buffer's end", std::string(8191, 'x') + "\rB", {k128, "B"}, 1},
    {"a CR LF that ends the read buffer, then an LF", std::string(8190, 'x') + "\r\n\nB", {k128, "", "B"}, 1},
    {"LF lines across the read buffer", NumberedLines(2000, "r", "\n"), [] {
       // Nearly 12,900 bytes in all, so the lines run on past the first 8192.
       std::vector<std::string> v;
       for (int i = 1; i <= 2000; ++i) v.push_back("r " + std::to_string(i));
       return v;
     }()},
    {"a short line at the buffer's end", std::string(8190, '\r') + "y\r\nB",
     [] {
       // Each of the 8190 lone CRs ends an empty line. The y is byte 8191 and its CR byte 8192, so
       // the LF of that pair comes from the next buffer.
       std::vector<std::string> v(8190, "");
       v.push_back("y");
       v.push_back("B");
       return v;
     }()},
};

class LoadingRules : public ViewerTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LoadingRules, StoresTheLinesOfTheBytes) {
  std::vector<std::string> notices;
  // Called when the console has no key left to give: it notes the status row and supplies the key
  // the notice waits for. It must be in place before Start, which does the loading.
  console.onIdle = [&](platform::HeadlessConsole& c) {
    notices.push_back(c.RowText(25, 2, 79));
    c.PushKey('x');
  };
  Start(GetParam().bytes);
  EXPECT_EQ(StoredLines(state), GetParam().lines);
  // The size of the whole file, not of the text kept: "\x1A" alone gives no lines but a size of 1.
  EXPECT_EQ(state.BytesText, std::to_string(GetParam().bytes.size()));
  std::vector<std::string> told;
  if (GetParam().cut > 0)
    told.push_back(Padded(reading::LoadNotice({GetParam().cut, false, false}) + ". Druk een toets in..."));
  // Comparing the whole list also proves that a row without cuts shows no notice, and that a row
  // with cuts shows exactly one.
  EXPECT_EQ(notices, told);
}

INSTANTIATE_TEST_SUITE_P(Bytes, LoadingRules, ::testing::ValuesIn(kLineCases),
                         [](const auto& param) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and they must be unique: "CR LF then LF" becomes CR_LF_then_LF. Two
                           // row names may therefore not differ in punctuation alone. The cast is
                           // needed because isalnum is undefined for negative values.
                           for (char c : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(ViewerTest, CountsAndNamesOfTheLoadedFile) {
  Start(NumberedLines(500), "LEESMIJ.TXT");
  EXPECT_EQ(state.LineCount, 500);
  EXPECT_EQ(state.TotalText, "500  ");
  EXPECT_EQ(state.LastTop, 500 - 23 + 1);
  // Filled with blanks to 13 characters; a longer name is cut to the same width.
  EXPECT_EQ(state.ShortName, "LEESMIJ.TXT  ");
  EXPECT_EQ(state.FileName, dir + "/LEESMIJ.TXT");
  EXPECT_EQ(state.TopLine, 1);
  EXPECT_EQ(state.ColOffset, 1);
  EXPECT_FALSE(state.StatusHidden);
}

TEST_F(ViewerTest, EmptyFileCounts) {
  Start("");
  EXPECT_EQ(state.LineCount, 0);
  EXPECT_EQ(state.TotalText, "0    ");
  // Never below 1, though the sum for a full screen would give 0 - 23 + 1 = -22.
  EXPECT_EQ(state.LastTop, 1);
  EXPECT_EQ(state.BytesText, "0");
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(TextRow(r), Padded("")) << r;
}

TEST_F(ViewerTest, BytesBehindCtrlZCountInTheSize) {
  Start("A\r\n\x1AZZZZZ");
  EXPECT_EQ(state.LineCount, 1);
  // One for A, two for CR LF, one for Ctrl-Z and five for the Z's.
  EXPECT_EQ(state.BytesText, "9");
  EXPECT_EQ(state.BytesText, "9");
}

TEST_F(ViewerTest, LongPathsAndNamesAreKeptWholeAndOnlyTheirShownPartIsFitted) {
  const std::string sub = dir + "/" + std::string(70, 'd');
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  const std::string path = sub + "/een_heel_lange_naam.txt";
  scratch.Write(std::string(70, 'd') + "/een_heel_lange_naam.txt", "tekst\r\n");
  ASSERT_TRUE(StartUp(state, {path, dir + "/"}));
  EXPECT_EQ(state.FileName, path);
  // The first 13 characters of the name, while FileName above keeps the full path.
  EXPECT_EQ(state.ShortName, "een_heel_lang");
  EXPECT_EQ(TextRow(1), Padded("tekst"));
}

TEST(LoadingMessage, FitsTheStatusLine) {
  EXPECT_EQ(LoadingMessage("/d/LEESMIJ.TXT", 78), "Lezen /d/LEESMIJ.TXT...");
  const std::string path = std::string(1, '/').append(100, 'p').append("/naam.txt");
  const std::string shown = LoadingMessage(path, 78);
  EXPECT_EQ(shown.size(), 78u);
  // The path has 110 characters, too many for 78 columns. Its front gives way to "..." and its end
  // stays, so that the file's own name can still be read.
  EXPECT_EQ(shown.substr(0, 9), "Lezen ...");
  EXPECT_EQ(shown.substr(shown.size() - 12), "/naam.txt...");
  // The longest name that fits whole: 6 for "Lezen ", 69 for the name and 3 for the dots make 78.
  EXPECT_EQ(LoadingMessage(std::string(69, 'n'), 78).size(), 78u);
  EXPECT_EQ(LoadingMessage(std::string(69, 'n'), 78).substr(0, 7), "Lezen n");
}

TEST_F(ViewerTest, TheFirstScreenIsPresentedWhileTheRestLoads) {
  console.RecordFrames(true);
  Start(NumberedLines(500));
  bool seen = false;
  for (const auto& frame : console.Frames()) {
    auto rowText = [&](int row, int from, int to) {
      std::string text;
      // A frame is a flat list of cells, row after row of 80, while rows and columns here count
      // from 1.
      for (int c = from; c <= to; ++c) text.push_back(static_cast<char>(frame[(row - 1) * 80 + c - 1].ch));
      return text;
    };
    // Text row 1 is screen row 2 and starts in column 2, inside the frame. All three must hold in
    // the same frame: the full first screen with "Lezen " still on the status row shows that
    // loading was not yet done.
    if (rowText(2, 2, 8) == "Regel 1" && rowText(24, 2, 9) == "Regel 23" &&
        rowText(25, 2, 7) == "Lezen ") {
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
}

TEST_F(ViewerTest, AtMost64000LinesAreLoadedAndANoticeSaysSo) {
  std::string notice;
  console.onIdle = [&](platform::HeadlessConsole& c) {
    notice = c.RowText(25, 2, 79);
    c.PushKey('x');
  };
  Start(NumberedLines(64003));
  EXPECT_EQ(notice, Padded("Na 64000 regels gestopt, de rest is weggelaten. Druk een toets in..."));
  EXPECT_EQ(state.LineCount, 64000);
  EXPECT_EQ(state.TotalText, "64000");
  EXPECT_EQ(state.LastTop, 64000 - 23 + 1);
  // Reads the last line kept, so that the limit is checked on the store itself and not only on the
  // count.
  EXPECT_EQ(FetchLine(state, 64000).View(), "Regel 64000");
}

TEST_F(ViewerTest, ASmallMemoryBudgetPagesThroughTheBackingFile) {
  state.RamBudget = 16 * 1024;
  std::string text;
  for (int i = 1; i <= 3000; ++i) text += std::string(static_cast<size_t>(i % 130), 'a' + i % 26) + "\r\n";
  console.PushKey('x');  // the notice: 23 lines of 129 characters were cut
  Start(text);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(state.LineCount, 3000);
  struct stat info {};
  ASSERT_EQ(fstat(toolkit::ArrayBackingFd(state.Store), &info), 0);
  // A backing file larger than the budget proves that lines really went to disk.
  EXPECT_GT(info.st_size, 16 * 1024);
  // Backwards and in steps of 7, against the order of loading, so that pages written out earlier
  // have to be read in again.
  for (int i = 3000; i >= 1; i -= 7) {
    const std::string expected(static_cast<size_t>(std::min(i % 130, 128)), 'a' + i % 26);
    ASSERT_EQ(FetchLine(state, static_cast<std::uint16_t>(i)).View(), expected) << i;
  }
}

TEST_F(ViewerTest, AnotherFileReplacesTheLinesBookmarksAndView) {
  Start(NumberedLines(100));
  state.TopLine = 40;
  state.ColOffset = 7;
  state.Bookmarks[3] = {true, 40, 7};
  Load(scratch.Write("KORT.TXT", "een\r\ntwee\r\n"));
  EXPECT_EQ(state.LineCount, 2);
  EXPECT_EQ(state.TopLine, 1);
  EXPECT_EQ(state.ColOffset, 1);
  // A file shorter than the text area has its last line as the last top.
  EXPECT_EQ(state.LastTop, 2);
  EXPECT_EQ(state.ShortName, "KORT.TXT     ");
  EXPECT_FALSE(state.Bookmarks[3].Placed);
  EXPECT_EQ(state.Bookmarks[3].TopLine, 0);
  EXPECT_EQ(TextRow(1), Padded("een"));
  EXPECT_EQ(TextRow(2), Padded("twee"));
  // Rows that held lines of the longer file must be blank again.
  for (int r = 3; r <= 23; ++r) EXPECT_EQ(TextRow(r), Padded("")) << r;
}

// Runs in a death test child: prints the status row when the fatal error
// waits for its key, then gives the key.
// Each fatal error of loading: its text on the status row, a key, the run
// ended with exit code 1 and the text, the store and the screen given back.
class LoadingErrors : public ViewerTest {
 protected:
  void ExpectFatal(const End& end, const std::string& message) {
    // 34 is the length of the fixed tail, 30 characters of text and 4 blanks; the blanks show that
    // nothing of an earlier status text is left behind it.
    EXPECT_EQ(end.statusRow.substr(0, message.size() + 34), message + ". Maak Write Protect ongedaan!    ");
    EXPECT_EQ(end.outcome, platform::Failure(1, message));
    EXPECT_FALSE(StoreOpen());
    EXPECT_TRUE(console.Released());
  }
};

TEST_F(LoadingErrors, ADirectoryCannotBeOpened) {
  ExpectFatal(EndOf([&] { (void)StartUp(state, {dir, dir + "/"}); }), "FOUT tijdens openen van bestand");
}

TEST_F(LoadingErrors, AnUnreadableFileCannotBeOpened) {
  // Root reads any file of ours; a write-only kernel setting it cannot read.
  std::string path = "/proc/sys/vm/drop_caches";
  if (geteuid() != 0) {
    path = scratch.Write("GEHEIM.TXT", "x\r\n");
    // Mode 0 keeps out the file's owner as well, but not root, hence the other path above.
    chmod(path.c_str(), 0);
  }
  ExpectFatal(EndOf([&] { (void)StartUp(state, {path, dir + "/"}); }), "FOUT tijdens openen van bestand");
}

TEST_F(LoadingErrors, ABackingFileThatCannotGrowFailsTheStore) {
  state.RamBudget = 16 * 1024;
  // Written before the limit below is set, which would otherwise apply to this file too.
  const std::string path = scratch.Write("GROOT.TXT", NumberedLines(5000));
  // The lambda confines the limit to the run itself; it is gone again before the outcome is
  // checked.
  const End end = [&] {
    const test_support::FileSizeLimit limit(64 * 1024);
    return EndOf([&] { (void)StartUp(state, {path, dir + "/"}); });
  }();
  ExpectFatal(end, "FOUT tijdens schrijven tussenbestand");
}

}  // namespace
}  // namespace viewer
