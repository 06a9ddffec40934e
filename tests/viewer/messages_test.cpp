// Messages, notices, prompts and fatal errors on the status line.
#include "viewer/messages.hpp"

#include <fcntl.h>

#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/screen.hpp"

namespace viewer {
namespace {

using testing::Padded;
using testing::ViewerTest;

// Captures the status row each time the viewer waits for a key, then gives
// the next scripted key.
struct WaitRecorder {
  std::vector<std::string> rows;
  std::vector<platform::KeyCode> keys;
  // The handler holds this recorder's address, so the recorder has to stay in place for as long as
  // the console may call it.
  void Attach(platform::HeadlessConsole& console) {
    console.onIdle = [this](platform::HeadlessConsole& c) {
      rows.push_back(c.RowText(c.Video().Rows(), 2, 79));
      // The row is stored before the key is chosen, so the first wait takes keys[0], the second
      // keys[1]. Once the script is used up, rows are still recorded but no key is pushed.
      if (rows.size() <= keys.size()) c.PushKey(keys[rows.size() - 1]);
    };
  }
};

TEST_F(ViewerTest, ANoticeWaitsForAKeyThenGivesTheStatusLineBack) {
  Start(NumberedLines(50));
  // Both states matter: after the notice a hidden status line has to go back to blanks, a visible
  // one to the file name.
  for (bool hidden : {false, true}) {
    state.StatusHidden = hidden;
    WaitRecorder waits;
    waits.keys = {platform::kKeyDown};
    waits.Attach(console);
    ShowNotice(state, "Bestand niet gevonden");
    ASSERT_EQ(waits.rows.size(), 1u);
    EXPECT_EQ(waits.rows[0], Padded("Bestand niet gevonden. Druk een toets in..."));
    EXPECT_EQ(console.KeysLeft(), 0u);  // the key is used up
    EXPECT_EQ(state.TopLine, 1);
    if (hidden) {
      EXPECT_EQ(StatusRow(), Padded(""));
    } else {
      EXPECT_EQ(StatusRow().substr(1, 13), "LEESMIJ.TXT  ");
    }
  }
}

TEST_F(ViewerTest, TheYesNoQuestionShowsItsDefaultAndCannotBeCancelled) {
  Start("x\r\n");
  const struct {
    // A lower-case default is shown as a capital. A letter that is neither J nor N, here '?',
    // shows no brackets and leaves Enter without an answer.
    char defaultLetter;
    // Only the last key of each row answers. The ones before it (Esc, x, Up, F1, or Enter without
    // a default) must be swallowed with the question still standing.
    std::vector<platform::KeyCode> keys;
    bool answer;
    const char* prompt;
  } cases[] = {
      {'J', {platform::kKeyEnter}, true, "Zowel hoofd- als kleine letters? [J] "},
      {'J', {platform::kKeyEsc, 'n'}, false, "Zowel hoofd- als kleine letters? [J] "},
      {'J', {platform::kKeyEsc, 'x', platform::kKeyUp, 'N'}, false, "Zowel hoofd- als kleine letters? [J] "},
      {'n', {platform::kKeyEnter}, false, "Zowel hoofd- als kleine letters? [N] "},
      {'N', {platform::kKeyF1, 'j'}, true, "Zowel hoofd- als kleine letters? [N] "},
      {'?', {platform::kKeyEnter, 'J'}, true, "Zowel hoofd- als kleine letters? "},
  };
  for (const auto& c : cases) {
    for (platform::KeyCode k : c.keys) console.PushKey(k);
    std::string shown;
    console.onIdle = nullptr;
    const bool yes = [&] {
      console.RecordFrames(true);
      return PromptYesNo(state, "Zowel hoofd- als kleine letters?", c.defaultLetter);
    }();
    console.RecordFrames(false);
    EXPECT_EQ(yes, c.answer) << c.defaultLetter;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.defaultLetter;
    ASSERT_FALSE(console.Frames().empty());
    // The status line is back by the time the prompt returns, so the question is read from the
    // last frame recorded during the call.
    const auto& frame = console.Frames().back();
    for (int col = 2; col < 2 + static_cast<int>(std::string_view(c.prompt).size()); ++col) {
      // Frames are flat arrays of 80-column rows counted from 0: row 25, column 2 is cell 24 * 80
      // + 1 = 1921.
      shown.push_back(static_cast<char>(frame[24 * 80 + col - 1].ch));
    }
    EXPECT_EQ(shown, c.prompt) << c.defaultLetter;
    EXPECT_EQ(StatusRow().substr(1, 13), "LEESMIJ.TXT  ");
  }
}

TEST_F(ViewerTest, ANumberPromptTakesOnlyANumberWithinItsBounds) {
  Start("x\r\n");
  long value = 1;
  bool escaped = true;
  // With both bounds at 1, the 2 is refused with the one bell, Backspace empties the field and 1
  // is accepted. The 2 has to replace an initial 1: if appended, 12 would end up as 11 and be
  // refused again.
  console.PushKeys({'2', platform::kKeyEnter, platform::kKeyBackspace, '1', platform::kKeyEnter});
  PromptNumber(state, "Ga naar regel: ", 1, 1, escaped, value);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(console.BellCount(), 1);

  // Esc leaves without a bounds check, and the typed 7 must not reach value.
  console.PushKeys({'7', platform::kKeyEsc});
  PromptNumber(state, "Ga naar regel: ", 1, 1, escaped, value);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(value, 1);
}

TEST_F(ViewerTest, AFileNamePromptTakesAPathLongerThanTheStatusLine) {
  Start("x\r\n");
  // 130 characters, against the 78 columns between the corners.
  const std::string path = "/" + std::string(120, 'p') + "/naam.txt";
  console.PushText(path);
  console.PushKey(platform::kKeyEnter);
  std::string text;
  bool escaped = true;
  std::vector<std::string> rows;
  console.RecordFrames(true);
  PromptText(state, "Bestand: ", escaped, text, 4096);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(text, path);
  // While typing, the field stayed inside the status line: the corner stands.
  for (const auto& frame : console.Frames()) {
    ASSERT_EQ(frame[24 * 80 + 79].ch, 190);
    ASSERT_EQ(frame[24 * 80].ch, 212);
  }
  EXPECT_EQ(StatusRow().substr(1, 13), "LEESMIJ.TXT  ");
}

TEST_F(ViewerTest, AFatalErrorWaitsShutsDownAndEndsTheRunWithCode1) {
  Start(NumberedLines(50));
  // Makes the later check meaningful: the store was open until the fatal error closed it.
  ASSERT_TRUE(StoreOpen());
  const End end = EndOf([&] { FatalError(state, "FOUT tijdens lezen van tussenbestand"); });
  EXPECT_EQ(end.statusRow, Padded("FOUT tijdens lezen van tussenbestand. Maak Write Protect ongedaan!    "));
  // The outcome carries the bare message, without the advice that the status row adds to it.
  EXPECT_EQ(end.outcome, platform::Failure(1, "FOUT tijdens lezen van tussenbestand"));
  EXPECT_FALSE(StoreOpen());
  EXPECT_TRUE(console.Released());
  EXPECT_EQ(tk.WindowsShown(), 0);
}

TEST_F(ViewerTest, ShutDownRemovesTheStoreAndGivesTheScreenBack) {
  // A recognisable pattern and cursor position, set before the viewer starts, tell a restored
  // screen from one that was merely cleared.
  console.Video().Fill(1, 1, 25, 80, platform::Cell{'.', 0x02});
  console.Video().SetCursor(7, 9);
  const auto before = console.Video().CopyOut(1, 1, 25, 80);
  Start(NumberedLines(50));
  // The descriptor is fetched while the store exists, because after ShutDown there is no store
  // left to ask.
  const int storeFd = toolkit::ArrayBackingFd(state.Store);
  ASSERT_GE(storeFd, 0);
  ShutDown(state);
  EXPECT_FALSE(StoreOpen());
  EXPECT_EQ(fcntl(storeFd, F_GETFD), -1);  // closed: the nameless file is gone
  EXPECT_EQ(console.Video().CopyOut(1, 1, 25, 80), before);
  EXPECT_EQ(console.Video().CursorRow(), 7);
  EXPECT_EQ(console.Video().CursorColumn(), 9);
  EXPECT_TRUE(console.Video().CursorVisible());
  EXPECT_TRUE(console.Released());
  EXPECT_EQ(tk.WindowsShown(), 0);
}

}  // namespace
}  // namespace viewer
