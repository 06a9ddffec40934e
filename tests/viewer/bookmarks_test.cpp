// H and S with a digit on the headless console, as the command loop reads
// them: sequences of setting, overwriting and jumping, the notice for a
// bookmark not placed, and second keys that are not digits.
#include <gtest/gtest.h>

#include "tests/viewer/commands_fixture.hpp"
#include "viewer/screen.hpp"

namespace viewer::testing {
namespace {

using platform::CharKey;

class BookmarksTest : public CommandsTest {
 protected:
  void SetUp() override { Start(NumberedLines(200)); }
  void MoveTo(int top, int col) {
    state.TopLine = static_cast<std::uint16_t>(top);
    state.ColOffset = static_cast<std::int16_t>(col);
    RedrawText(state);
  }
  void Keys(char command, platform::KeyCode second) {
    console.PushKey(second);
    Run(CharKey(static_cast<std::uint8_t>(command)));
  }
};

TEST_F(BookmarksTest, JumpBringsBackTheLastViewSetUnderThatDigit) {
  MoveTo(10, 1);
  Keys('H', CharKey('1'));
  MoveTo(50, 21);  // scrolled sideways: the column comes back too
  Keys('h', CharKey('1'));
  MoveTo(120, 1);
  Keys('H', CharKey('9'));
  MoveTo(1, 1);

  Keys('S', CharKey('1'));
  EXPECT_EQ(state.TopLine, 50);
  EXPECT_EQ(state.ColOffset, 21);
  EXPECT_EQ(TextRow(1), Padded(""));  // "Regel 50" has nothing from column 21 on
  Keys('s', CharKey('9'));
  EXPECT_EQ(state.TopLine, 120);
  EXPECT_EQ(state.ColOffset, 1);
  EXPECT_EQ(TextRow(1), Padded("Regel 120"));
}

TEST_F(BookmarksTest, BookmarkNotPlacedIsANotice) {
  MoveTo(30, 4);
  console.PushKeys({CharKey('5'), CharKey('x')});  // x: the notice's key
  Run(CharKey('S'));
  EXPECT_TRUE(StatusShown("Halte 5 niet geplaatst. Druk een toets in..."));
  EXPECT_EQ(state.TopLine, 30);
  EXPECT_EQ(state.ColOffset, 4);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(BookmarksTest, SecondKeyThatIsNoDigitIsDropped) {
  const platform::KeyCode seconds[] = {CharKey('x'), platform::kKeyEsc, platform::kKeyDown,
                                       CharKey('G'), platform::kKeyF1};
  for (platform::KeyCode second : seconds) {
    MoveTo(30, 1);
    Keys('H', second);  // nothing set, and the key is not carried out
    EXPECT_EQ(state.TopLine, 30) << second;
    EXPECT_EQ(console.KeysLeft(), 0u) << second;
    Keys('S', second);
    EXPECT_EQ(state.TopLine, 30) << second;
  }
  for (const Bookmark& mark : state.Bookmarks) EXPECT_FALSE(mark.Placed);
}

}  // namespace
}  // namespace viewer::testing
