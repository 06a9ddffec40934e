// The menu on the headless console: its screen, the keys, scrolling, the
// viewer run for the chosen article with the display given up meanwhile,
// the notices, the monochrome set and the blank screen it leaves.
#include "menu/menu_loop.hpp"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/pc/headless_console.hpp"
#include "tests/support/program_end.hpp"

namespace {

using platform::HeadlessConsole;

// Records what it is asked to show, and whether the display was given up then.
class FakeReader final : public menu::ArticleReader {
 public:
  explicit FakeReader(HeadlessConsole& console) : console_(console) {}
  // Stands in for the viewer: it opens nothing, notes the path and hands back whatever outcome the
  // test has set.
  menu::ReadOutcome Read(const std::string& path) override {
    paths.push_back(path);
    // The state has to be caught during the call, because the menu takes the display back once
    // Read returns. A second read overwrites the value of the first.
    suspendedWhileReading = console_.Suspended();
    return outcome;
  }
  std::vector<std::string> paths;
  bool suspendedWhileReading = false;
  menu::ReadOutcome outcome;

 private:
  HeadlessConsole& console_;
};

menu::ReadOutcome Outcome(bool found, bool started, int exitCode, const char* explanation) {
  menu::ReadOutcome outcome;
  outcome.found = found;
  outcome.started = started;
  outcome.viewer.exitCode = exitCode;
  outcome.viewer.explanation = explanation;
  return outcome;
}

class MenuLoop : public ::testing::Test {
 protected:
  // The keys are queued before the menu starts, and RunMenu returns after a key that ends it. The
  // toolkit lives just for this call, while the reader stays in the fixture so that a test can
  // look at its paths afterwards.
  void Run(HeadlessConsole& console, std::initializer_list<platform::KeyCode> keys) {
    console.PushKeys(keys);
    toolkit::Toolkit tk(console);
    reader = std::make_unique<FakeReader>(console);
    menu::RunMenu(tk, state, *reader);
  }
  void AddArticles(int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      const std::string name = std::string("A").append(n).append(".TXT");
      // The three texts are the path given to the viewer, the title and the name shown; article 2
      // becomes "./A2.TXT", "Artikel 2" and "A2.TXT".
      state.articles.push_back({std::string("./").append(name), std::string("Artikel ").append(n), name});
    }
  }
  // Records the screen when the menu waits for its last key.
  void SnapshotAtEnd(HeadlessConsole& console) {
    // onIdle runs when the menu wants a key and the queue is empty, so by then the earlier keys
    // have been handled and drawn. Set it before the menu runs.
    console.onIdle = [this](HeadlessConsole& c) {
      // Screen rows count from 1 and the vector from 0, so rows[4] is screen row 5, the first of
      // the list. Rows are added to what is already there; a test that takes a second snapshot
      // must clear them first.
      for (int row = 1; row <= c.Video().Rows(); ++row) rows.push_back(c.RowText(row));
      attrs.clear();
      for (int row = 1; row <= c.Video().Rows(); ++row) attrs.push_back(c.AttrAt(row, 10));
      frameAttr = c.AttrAt(1, 1);
      moreAbove = c.AttrAt(5, 79), moreAboveChar = c.RowText(5, 79, 79);
      // The q ends the menu, which would otherwise go on waiting for a key.
      c.PushKey('q');
      // Comes last because it replaces the function that is running; nothing captured is used
      // after it.
      c.onIdle = nullptr;
    };
  }

  menu::MenuState state;
  std::unique_ptr<FakeReader> reader;
  std::vector<std::string> rows;
  std::vector<std::uint8_t> attrs;
  std::uint8_t frameAttr = 0, moreAbove = 0;
  std::string moreAboveChar;
};

TEST_F(MenuLoop, ShowsTheHeadingTheArticlesAndTheKeysInTheViewersColours) {
  HeadlessConsole console(25, 80);
  state.heading = "QEL - Jaargang 2 Nr. 2";
  AddArticles(3);
  SnapshotAtEnd(console);
  Run(console, {});
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[0].find(" QEL - Jaargang 2 Nr. 2 "), std::string::npos);
  EXPECT_NE(rows[2].find("Inhoud van deze diskette"), std::string::npos);
  // The substring skips the frame in column 1. The number is right-aligned, which leaves room for
  // longer ones.
  EXPECT_EQ(rows[4].substr(1, 20), "    1. Artikel 1    ");
  EXPECT_NE(rows[4].find("A1.TXT"), std::string::npos);
  EXPECT_NE(rows[6].find("3. Artikel 3"), std::string::npos);
  EXPECT_NE(rows[23].find("Esc of q: stoppen"), std::string::npos);
  // The high digit is the background and the low one the foreground: 1C is bright red on blue, 4F
  // below is white on red and 3E is yellow on cyan.
  EXPECT_EQ(frameAttr, 0x1C);
  EXPECT_EQ(attrs[4], 0x4F);  // the chosen article
  EXPECT_EQ(attrs[5], 0x3E);
  EXPECT_EQ(attrs[3], 0x1C);  // the band under the heading
}

TEST_F(MenuLoop, MonochromeWithTheViewersMonochromeSet) {
  HeadlessConsole console(24, 80, true);
  AddArticles(2);
  SnapshotAtEnd(console);
  Run(console, {platform::kKeyDown});
  // Without a heading from the disk the frame shows this fixed title.
  EXPECT_NE(rows[0].find(" QEL-diskettemenu "), std::string::npos);
  EXPECT_EQ(frameAttr, 0x0F);
  EXPECT_EQ(attrs[4], 0x07);
  // The Down key moved the choice to the second article, so row 6 is in reverse video and row 5 is
  // back to normal.
  EXPECT_EQ(attrs[5], 0x70);
}

TEST_F(MenuLoop, MoreArticlesThanRowsScrollWithArrowsInTheMargin) {
  HeadlessConsole console(24, 80);  // 17 list rows, rows 5-21
  AddArticles(30);
  SnapshotAtEnd(console);
  Run(console, {platform::kKeyEnd});
  EXPECT_NE(rows[20].find("30. Artikel 30"), std::string::npos);
  // With article 30 on the last of 17 rows, the first one shown is 30 - 17 + 1 = 14.
  EXPECT_NE(rows[4].find("14. Artikel 14"), std::string::npos);
  // Byte 18 is the up arrow in code page 437, drawn in column 79 of the first list row because
  // articles 1 to 13 lie above.
  EXPECT_EQ(moreAboveChar, "\x18");
  EXPECT_EQ(rows[20].substr(78, 1), " ");  // nothing more below
  EXPECT_EQ(attrs[20], 0x4F);
}

TEST_F(MenuLoop, ADigitOpensTheArticleWithTheDisplayGivenUpAndTheMenuComesBack) {
  HeadlessConsole console(25, 80);
  AddArticles(4);
  SnapshotAtEnd(console);
  // The digit opens article 3 at once and also moves the choice there, so Up goes to article 2 and
  // Enter opens that one.
  Run(console, {'3', platform::kKeyUp, platform::kKeyEnter});
  EXPECT_EQ(reader->paths, (std::vector<std::string>{"./A3.TXT", "./A2.TXT"}));
  EXPECT_TRUE(reader->suspendedWhileReading);
  EXPECT_FALSE(console.Suspended());
  EXPECT_EQ(attrs[5], 0x4F);  // the choice stays on the article read last
  // A read that went well leaves no notice on the bottom row.
  EXPECT_EQ(rows[24].find("tavrex"), std::string::npos);
}

TEST_F(MenuLoop, AViewerThatIsMissingOrFailsLeavesANoticeUntilTheNextKey) {
  struct Case {
    menu::ReadOutcome outcome;
    std::string notice;
  };
  // The cases go from the earliest failure to the latest: not found, not started, ended with an
  // explanation, and ended without one, where the exit code has to do.
  const std::vector<Case> cases = {
      {Outcome(false, true, 0, ""), "tavrex niet gevonden"},
      {Outcome(true, false, 0, ""), "tavrex kon niet starten"},
      {Outcome(true, true, 1, "FOUT tijdens lezen van bestand"), "tavrex: FOUT tijdens lezen van bestand"},
      {Outcome(true, true, 1, ""), "tavrex stopte met een fout (1)"},
  };
  for (const Case& c : cases) {
    HeadlessConsole console(25, 80);
    // AddArticles appends to the list, so without this reset each case would also carry the
    // articles and the choice of the one before.
    state = {};
    AddArticles(2);
    rows.clear();
    SnapshotAtEnd(console);
    console.PushKey('1');
    toolkit::Toolkit tk(console);
    // Run makes its own reader and starts the menu straight away; here the outcome must be set
    // first, so the steps are written out.
    FakeReader fake(console);
    fake.outcome = c.outcome;
    menu::RunMenu(tk, state, fake);
    EXPECT_NE(rows[24].find(c.notice), std::string::npos) << c.notice << "\n" << rows[24];
  }
}

// A Linux name may hold a "?", and the viewer opens it as any other.
TEST_F(MenuLoop, ANameWithAQuestionMarkIsGivenToTheViewerAsItIs) {
  HeadlessConsole console(25, 80);
  state.articles.push_back({"./WAT?.TXT", "Wat?", "WAT?.TXT"});
  SnapshotAtEnd(console);
  Run(console, {'1'});
  EXPECT_EQ(reader->paths, std::vector<std::string>{"./WAT?.TXT"});
}

TEST_F(MenuLoop, AMissingArticleIsMarkedAndCutTextsShowTheirCut) {
  HeadlessConsole console(25, 80);
  state.articles.push_back({"./WEG.TXT", "Het artikel dat ontbreekt", "WEG.TXT", true});
  state.articles.push_back({"./LANG/VERHAAL.TXT", std::string(60, 't'), "LANG/VERHAAL.TXT"});
  state.articles.push_back({"./ONTBREEKT.TXT", std::string(60, 'm'), "ONTBREEKT.TXT", true});
  SnapshotAtEnd(console);
  // The digit chooses a missing article, so a notice appears and the viewer is not called.
  Run(console, {'1'});
  EXPECT_TRUE(reader->paths.empty());  // nothing to show it with
  // The title column is 52 wide: 25 for the title, 12 for the mark and 15 spaces. Two more spaces
  // part it from the name.
  EXPECT_EQ(rows[4].substr(8, 61), "Het artikel dat ontbreekt (ontbreekt)" + std::string(15, ' ') + "  WEG.TXT");
  // The title keeps 51 characters and gives its last place to the cut sign AF. The name column is
  // 15 wide, so the 16 characters of LANG/VERHAAL.TXT become 14 and the sign.
  EXPECT_EQ(rows[5].substr(8, 69), std::string(51, 't') + "\xAF  LANG/VERHAAL.T\xAF");
  // The mark must survive the cut: 39 characters, the cut sign and the 12 of " (ontbreekt)" fill
  // the 52.
  EXPECT_EQ(rows[6].substr(8, 52), std::string(39, 'm') + "\xAF (ontbreekt)");
  EXPECT_NE(rows[24].find(" WEG.TXT staat niet op deze diskette "), std::string::npos) << rows[24];
}

TEST_F(MenuLoop, FollowsAResizeAndStandsANoticeWhileTheDisplayIsTooSmall) {
  HeadlessConsole console(25, 80);
  AddArticles(30);
  console.PushKeys({platform::kKeyEnd, platform::kKeyResize});
  console.SetDisplaySize(40, 80);
  // Each handler checks the screen at the moment the keys run out, sets the next size and puts its
  // successor in place: first 40 rows, then 20, then 24.
  console.onIdle = [this](HeadlessConsole& c) {
    // The list takes the new rows: all 30 articles, the keys above the bottom frame.
    EXPECT_EQ(c.Video().Rows(), 40);
    EXPECT_NE(c.RowText(5).find(" 1. Artikel 1 "), std::string::npos);
    // The list starts on row 5, so article 30 stands on row 5 + 30 - 1 = 34.
    EXPECT_NE(c.RowText(34).find("30. Artikel 30"), std::string::npos);
    EXPECT_EQ(c.AttrAt(34, 10), 0x4F);  // still the chosen one
    EXPECT_NE(c.RowText(39).find("Esc of q: stoppen"), std::string::npos);
    EXPECT_EQ(c.RowText(40, 1, 1), "\xD4");
    EXPECT_EQ(c.RowText(40, 80, 80), "\xBE");
    c.SetDisplaySize(20, 80);
    c.PushKeys({platform::kKeyResize, 'q'});
    c.onIdle = [](HeadlessConsole& small) {
      // Only the notice; q is dropped while it stands.
      EXPECT_EQ(small.RowText(1, 1, 40), "Venster te klein: minstens 80 x 24 nodig");
      // Exactly the minimum named in the notice, so the menu must return. Its 17 list rows end at
      // row 21, where the chosen article 30 has to be visible again.
      small.SetDisplaySize(24, 80);
      small.PushKeys({platform::kKeyResize});
      small.onIdle = [](HeadlessConsole& back) {
        EXPECT_NE(back.RowText(21).find("30. Artikel 30"), std::string::npos);
        EXPECT_EQ(back.RowText(24, 1, 1), "\xD4");
        back.onIdle = nullptr;
        back.PushKey('q');
      };
    };
  };
  toolkit::Toolkit tk(console);
  FakeReader fake(console);
  // Leaving with q gives the default outcome, without a signal to pass on.
  EXPECT_EQ(menu::RunMenu(tk, state, fake), platform::ProgramOutcome{});
}

TEST_F(MenuLoop, ASignalThatReachedTheReadEndsTheMenuAsQDoes) {
  HeadlessConsole console(25, 80);
  AddArticles(2);
  console.PushKey('1');
  toolkit::Toolkit tk(console);
  FakeReader fake(console);
  // The signal comes back with the viewer's outcome, and RunMenu must hand it on as its own. No q
  // is queued and no onIdle is set here, so the menu has to stop by itself.
  fake.outcome.viewer.signal = SIGTERM;
  EXPECT_EQ(menu::RunMenu(tk, state, fake).signal, SIGTERM);
  EXPECT_EQ(console.KeysLeft(), 0u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.RowText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(console.Video().CursorRow(), 1);
}

TEST_F(MenuLoop, AnEmptyDiskSaysSo) {
  HeadlessConsole console(25, 80);
  SnapshotAtEnd(console);
  // Both ways to open an article are tried on an empty list; neither may reach the reader.
  Run(console, {platform::kKeyEnter, '1'});
  EXPECT_NE(rows[4].find("geen artikelen"), std::string::npos);
  EXPECT_TRUE(reader->paths.empty());
}

TEST_F(MenuLoop, EscLeavesABlankScreenWithTheCursorAtTheTop) {
  HeadlessConsole console(25, 80);
  AddArticles(2);
  Run(console, {platform::kKeyEsc});
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(console.RowText(row), std::string(80, ' ')) << row;
    // Attribute 07 is light grey on black; checking it as well as the spaces shows that no menu
    // colours stay behind in the blank cells.
    EXPECT_EQ(console.AttrAt(row, 40), 0x07);
  }
  EXPECT_EQ(console.Video().CursorRow(), 1);
  EXPECT_EQ(console.Video().CursorColumn(), 1);
  EXPECT_TRUE(console.Video().CursorVisible());
}

}  // namespace
