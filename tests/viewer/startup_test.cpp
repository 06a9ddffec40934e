// Start-up and the main sequence: where the backing file goes,
// finding the file with the prompt and the notice, and what start-up leaves.
#include "viewer/startup.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tests/support/file_size_limit.hpp"
#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/texts.hpp"

namespace viewer {
namespace {

using testing::Padded;
using testing::ViewerTest;

// The entries of a directory (names), sorted.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  // directory_iterator promises no order, so the names are sorted to let the tests compare the
  // whole vector.
  std::sort(names.begin(), names.end());
  return names;
}

// Sets TMPDIR (null: unsets it) for the life of the object.
class TmpdirAs {
 public:
  explicit TmpdirAs(const char* value) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may dangle once the variable changes.
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    if (value != nullptr) setenv("TMPDIR", value, 1);
    else unsetenv("TMPDIR");
  }
  ~TmpdirAs() {
    if (old_) setenv("TMPDIR", old_->c_str(), 1);
    else unsetenv("TMPDIR");
  }

 private:
  // Empty means TMPDIR was not set at all, which is different from being set to an empty string;
  // the destructor unsets it in the first case and restores the empty value in the second.
  std::optional<std::string> old_;
};

TEST(StoreDirectoryFor, ArgumentTwosDirectoryPartElseTmpdirElseTmp) {
  test_support::ScratchDir scratch;
  // A directory that really exists: given as argument two it is expected back whole, whereas
  // "sub/dir/file" loses its last part and gives "sub/dir".
  const std::string existing = scratch.Path();
  const struct {
    std::vector<std::string> args;
    const char* tmpdir;
    std::string directory;
  } cases[] = {
      {{"A.TXT", "/tmp/"}, nullptr, "/tmp"},
      {{"A.TXT", "/tmp/any"}, nullptr, "/tmp"},
      {{"A.TXT", "any"}, nullptr, ""},  // no "/": the current directory
      {{"A.TXT", ""}, nullptr, ""},
      {{"A.TXT", "/x"}, nullptr, "/"},
      {{"A.TXT", "sub/dir/file"}, "/elders", "sub/dir"},
      {{"A.TXT", existing}, nullptr, existing},  // an existing directory without "/"
      {{"A.TXT", existing + "/"}, nullptr, existing},
      {{"A.TXT"}, nullptr, "/tmp"},
      {{"A.TXT"}, "", "/tmp"},
      {{"A.TXT"}, existing.c_str(), existing},
      {{}, existing.c_str(), existing},
      {{"A.TXT"}, "/does/not/exist", "/tmp"},  // the platform's rule for $TMPDIR
  };
  for (const auto& c : cases) {
    // Built anew for each case, so the destructor puts TMPDIR back before the next one. A null
    // tmpdir tests the unset variable and "" the empty one; both lead to "/tmp".
    TmpdirAs tmpdir(c.tmpdir);
    EXPECT_EQ(StoreDirectoryFor(c.args), c.directory)
        << (c.args.size() > 1 ? c.args[1] : "(none)") << " TMPDIR " << (c.tmpdir ? c.tmpdir : "(unset)");
  }
}

TEST_F(ViewerTest, StartUpLeavesTheViewerReadyOnTheFirstScreen) {
  Start(NumberedLines(30));
  // The 25 rows less the top frame row and the status row leave 23; the 80 columns less the two
  // frame columns leave 78. The file's 30 lines are more than fit, so the last text row is filled
  // too.
  EXPECT_EQ(state.TextRows, 23);
  EXPECT_EQ(state.TextWidth, 78);
  EXPECT_EQ(state.StatusRow, 25);
  EXPECT_EQ(tk.WindowsShown(), 1);
  EXPECT_GE(state.HelpWindow, 0);
  EXPECT_FALSE(console.Video().CursorVisible());
  EXPECT_EQ(state.StoreDirectory, dir);
  EXPECT_TRUE(StoreOpen());
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"LEESMIJ.TXT"});  // the store has no name
  EXPECT_EQ(TextRow(1), Padded("Regel 1"));
  EXPECT_EQ(TextRow(23), Padded("Regel 23"));
  EXPECT_EQ(StatusRow(), Padded(""));  // the loop draws the fields
}

TEST_F(ViewerTest, WithoutArgumentsThePromptAsksAndEscEndsWithNothingLeft) {
  // A pattern the viewer does not draw itself, so the comparison after the run shows that the
  // earlier screen came back, characters and attributes alike.
  console.Video().Fill(1, 1, 25, 80, platform::Cell{'.', 0x02});
  const auto before = console.Video().CopyOut(1, 1, 25, 80);
  std::string row;
  // Called when the viewer waits with no key queued: the row is read while the prompt stands, and
  // Esc then answers it.
  console.onIdle = [&](platform::HeadlessConsole& c) {
    row = c.RowText(25, 2, 79);
    c.PushKey(platform::kKeyEsc);
  };
  EXPECT_EQ(RunViewer(console, {}), platform::ProgramOutcome{});
  EXPECT_EQ(row.substr(0, 9), "Bestand: ");
  EXPECT_EQ(row.substr(9).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(console.Video().CopyOut(1, 1, 25, 80), before);
  EXPECT_TRUE(console.Released());
}

TEST_F(ViewerTest, ANameNotFoundGivesTheNoticeThenThePromptWithThatName) {
  const std::string path = scratch.Write("ECHT.TXT", "gevonden\r\n");
  std::vector<std::string> rows;
  console.onIdle = [&](platform::HeadlessConsole& c) {
    rows.push_back(c.RowText(25, 2, 79));
    // The first wait is the notice and the second the prompt. Counting the rows read so far tells
    // them apart, so each gets its own keys.
    if (rows.size() == 1) c.PushKey('x');  // the notice's key
    if (rows.size() == 2) {
      // The field already holds the name that was not found; typing must replace it, not add to
      // it, or the FileName check below would fail.
      c.PushText(path);
      c.PushKey(platform::kKeyEnter);
    }
  };
  ASSERT_TRUE(StartUp(state, {dir + "/NERGENS.TXT", dir + "/"}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], Padded("Bestand niet gevonden. Druk een toets in..."));
  // 9 is the length of "Bestand: " and 12 that of "/NERGENS.TXT"; the rest of the row is padding
  // and is left out.
  EXPECT_EQ(rows[1].substr(0, 9 + dir.size() + 12), "Bestand: " + dir + "/NERGENS.TXT");
  EXPECT_EQ(state.FileName, path);
  EXPECT_EQ(TextRow(1), Padded("gevonden"));
}

// File names are UTF-8 on disk and code page 437 in cells: a name with an
// accent shows as its glyph and is found when typed.
TEST_F(ViewerTest, AnAccentedNameIsShownInCodePage437AndFoundWhenTyped) {
  const std::string path = scratch.Write("geld\xC3\xA9.txt", "geld\r\n");
  std::vector<std::string> rows;
  console.onIdle = [&](platform::HeadlessConsole& c) {
    rows.push_back(c.RowText(25, 2, 79));
    if (rows.size() == 1) c.PushKey('x');  // the notice's key
    if (rows.size() == 2) {
      c.PushText(dir + "/geld\x82.txt");  // as the keyboard delivers it
      c.PushKey(platform::kKeyEnter);
    }
  };
  // The "_2" makes this a name that does not exist, so the notice and the prompt appear and the
  // offered name can be checked for its accent.
  ASSERT_TRUE(StartUp(state, {dir + "/geld\xC3\xA9_2.txt", dir + "/"}));
  ASSERT_EQ(rows.size(), 2u);
  // The accent takes two bytes in the argument but one cell on the screen, so "/geld\x82_2.txt"
  // counts 12, not 13.
  EXPECT_EQ(rows[1].substr(0, 9 + dir.size() + 12), "Bestand: " + dir + "/geld\x82_2.txt");
  // The typed byte 0x82 must have been turned back into the two UTF-8 bytes, since path holds the
  // name as it is on disk.
  EXPECT_EQ(state.FileName, path);
  // ShortName stays in code page 437 and is 13 characters wide: the nine of the name and four
  // blanks.
  EXPECT_EQ(state.ShortName, Padded("geld\x82.txt").substr(0, 13));
  EXPECT_EQ(TextRow(1), Padded("geld"));
}

TEST_F(ViewerTest, WithoutArgumentTwoTheStoreLiesInTmpdirAndARunLeavesNothing) {
  const std::string path = scratch.Write("A.TXT", NumberedLines(40));
  const std::string store = scratch.MakeDir("opslag");
  TmpdirAs tmpdir(store.c_str());
  // Both keys are queued beforehand: one page down in a file longer than the screen, then Esc to
  // end the run. KeysLeft below confirms that both were taken.
  console.PushKeys({platform::kKeyPgDn, platform::kKeyEsc});
  console.onIdle = [&](platform::HeadlessConsole&) {
    EXPECT_EQ(state.StoreDirectory, store);
    EXPECT_TRUE(StoreOpen());
  };
  EXPECT_EQ(RunViewer(console, {path}), platform::ProgramOutcome{});
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"A.TXT", "opslag"}));
  EXPECT_EQ(Entries(store), std::vector<std::string>{});
  EXPECT_TRUE(console.Released());
}

TEST_F(ViewerTest, AStoreDirectoryThatDoesNotExistIsWriteProtected) {
  const std::string path = scratch.Write("A.TXT", "a\r\n");
  // The closing "/" makes "nergens" itself the store's directory, and it is never created. EndOf
  // answers the wait for a key and keeps the status row as it stood then.
  const End end = EndOf([&] { (void)StartUp(state, {path, dir + "/nergens/"}); });
  EXPECT_EQ(end.statusRow, Padded("Disk Write Protected. Maak Write Protect ongedaan!    "));
  EXPECT_EQ(end.outcome, platform::Failure(1, "Disk Write Protected"));
  EXPECT_TRUE(console.Released());
}

// A viewer inside another program's process runs again after a fatal error:
// the run returns its outcome and leaves nothing of its own open (the text
// being read when the store failed, the store's file, the windows).
TEST_F(ViewerTest, AFatalErrorEndsTheRunWithItsOutcomeAndNothingLeftOpen) {
  const std::string path = scratch.Write("GROOT.TXT", NumberedLines(5000));
  // The iterator's own descriptor is counted in both measurements, so it cancels out when they are
  // compared.
  const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = descriptors();
  std::string row;
  console.onIdle = [&row](platform::HeadlessConsole& c) {
    row = c.RowText(25, 2, 79);
    c.PushKey('x');
  };
  // The limit lives only inside this lambda, so it is gone before the checks run. The text file
  // was written earlier and is not affected by it.
  const platform::ProgramOutcome outcome = [&] {
    const test_support::FileSizeLimit limit(64 * 1024);
    return RunViewer(console, {path, dir + "/"}, 16 * 1024);
  }();
  EXPECT_EQ(outcome, platform::Failure(1, "FOUT tijdens schrijven tussenbestand"));
  EXPECT_EQ(row.substr(0, 36), "FOUT tijdens schrijven tussenbestand");
  EXPECT_EQ(descriptors(), before);
  EXPECT_TRUE(console.Released());
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"GROOT.TXT"});
}

// The row count goes to the console in the constructor, so the screen has 40 rows before start-up
// works out its geometry.
class LowViewerTest : public ViewerTest {
 protected:
  LowViewerTest() : ViewerTest(40) {}
};

TEST_F(LowViewerTest, TheGeometryFollowsTheScreenRows) {
  Start(NumberedLines(100));
  EXPECT_EQ(state.TextRows, 38);
  EXPECT_EQ(state.StatusRow, 40);
  EXPECT_EQ(state.LastTop, 100 - 38 + 1);
  EXPECT_EQ(TextRow(38), Padded("Regel 38"));
}

}  // namespace
}  // namespace viewer
