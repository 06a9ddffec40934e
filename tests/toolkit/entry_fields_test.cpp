// Entry fields driven by scripted keys on the headless console.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/pc/headless_console.hpp"
#include "toolkit/toolkit.hpp"

namespace toolkit {
namespace {

using platform::KeyCode;

// Three different attributes, so a check with AttrAt can tell whether a cell was painted as
// prompt, as plain entry text or as a control character.
constexpr std::uint8_t kPrompt = 0x1F, kText = 0x70, kCtrl = 0x4E;

// Flattens a mix of strings and key codes into one list, in order: a string adds one key per byte
// up to its terminating zero, a key code adds itself. Keys({"xy", esc}) gives three keys.
std::vector<KeyCode> Keys(std::initializer_list<std::variant<const char*, KeyCode>> parts) {
  std::vector<KeyCode> keys;
  for (const auto& part : parts) {
    if (const auto* text = std::get_if<const char*>(&part)) {
      // The cast goes through an unsigned byte because char may be signed: the \x82 in "caf\x82"
      // must arrive as key 130, not as a negative number widened to the key type.
      for (const char* p = *text; *p; ++p) keys.push_back(static_cast<std::uint8_t>(*p));
    } else {
      keys.push_back(std::get<KeyCode>(part));
    }
  }
  return keys;
}

// One scripted edit. The keys must include the Enter or Esc that ends it, since the loop over the
// cases installs no idle handler to supply more.
struct LineCase {
  const char* name;
  std::string initial;
  int maxLen;
  std::vector<KeyCode> keys;
  // What the by-reference text holds afterwards. After Esc that is the initial value again,
  // whatever was typed in between.
  std::string text;
  bool escaped;
  int bells;
};

// Each case is a complete edit. The first key decides what happens to the initial value: typing
// "new" over "old" gives "new", while Left and then X in "abc" keeps it and gives "abXc".
TEST(EditLine, KeySequences) {
  const KeyCode enter = platform::kKeyEnter, esc = platform::kKeyEsc;
  // Bells count refused keys: "abcd" with maxLen 3 gives "abc" and one bell for the d. The limit
  // applies to typing only, so an initial "abcdef" stays whole and just the added g is refused.
  // Key 16 makes the next key literal, which is why Esc lands in the text there and does not end
  // the edit. Del at the end is silent, but Backspace at the start rings.
  const LineCase cases[] = {
      {"Enter keeps the value", "hello", 64, Keys({enter}), "hello", false, 0},
      {"first key replaces", "old", 64, Keys({"new", enter}), "new", false, 0},
      {"Esc leaves the text", "old", 64, Keys({"xy", esc}), "old", true, 0},
      {"break key as Esc", "old", 64, Keys({"xy", platform::kKeyBreak}), "old", true, 0},
      {"blanks trimmed", "", 64, Keys({"  a b  ", enter}), "a b", false, 0},
      {"only blanks", "x", 64, Keys({"   ", enter}), "", false, 0},
      {"at most maxLen", "", 3, Keys({"abcd", enter}), "abc", false, 1},
      {"Left then insert", "abc", 64, Keys({platform::kKeyLeft, "X", enter}), "abXc", false, 0},
      {"Right stops at end", "ab", 64, Keys({platform::kKeyRight, "c", enter}), "abc", false, 0},
      {"Home and Del", "abc", 64, Keys({platform::kKeyHome, platform::kKeyDel, enter}), "bc", false, 0},
      {"Del at end", "abc", 64, Keys({platform::kKeyDel, enter}), "abc", false, 0},
      {"Backspace first", "abc", 64, Keys({platform::kKeyBackspace, enter}), "ab", false, 0},
      {"Backspace at start", "abc", 64, Keys({platform::kKeyHome, platform::kKeyBackspace, enter}), "abc", false, 1},
      {"Ins overwrites", "abc", 64, Keys({platform::kKeyHome, platform::kKeyIns, "XY", enter}), "XYc", false, 0},
      {"Ins twice inserts", "abc", 64, Keys({platform::kKeyHome, platform::kKeyIns, platform::kKeyIns, "X", enter}), "Xabc", false, 0},
      {"overwrite at full end", "abc", 3, Keys({platform::kKeyIns, "d", enter}), "abc", false, 1},
      {"insert when full", "abc", 3, Keys({platform::kKeyHome, "d", enter}), "abc", false, 1},
      {"longer initial kept whole", "abcdef", 3, Keys({platform::kKeyEnd, "g", enter}), "abcdef", false, 1},
      {"Ctrl-Y clears", "abc", 64, Keys({platform::kKeyEnd, KeyCode{25}, "z", enter}), "z", false, 0},
      {"word left", "one two three", 64, Keys({platform::kKeyCtrlLeft, "X", enter}), "one two Xthree", false, 0},
      {"word right", "one two three", 64, Keys({platform::kKeyHome, platform::kKeyCtrlRight, "Y", enter}), "one Ytwo three", false, 0},
      {"Ctrl-P takes a control key", "", 64, Keys({KeyCode{16}, esc, "A", enter}), "\x1b" "A", false, 0},
      {"bare control key", "ab", 64, Keys({KeyCode{1}, enter}), "ab", false, 1},
      {"unknown extended key", "ab", 64, Keys({platform::kKeyF1, platform::kKeyUp, enter}), "ab", false, 2},
      {"accented letters", "", 64, Keys({"caf\x82", enter}), "caf\x82", false, 0},
  };
  for (const LineCase& c : cases) {
    platform::HeadlessConsole console;
    Toolkit tk(console);
    // With the check on, WaitKey answers the break key with SIGINT, which would end the test
    // program; off, the key reaches the field and acts as Esc.
    tk.settings.BreakCheck = false;
    for (KeyCode key : c.keys) console.PushKey(key);
    // Starts as the opposite of the expected result, so the case passes only if EditLine sets the
    // flag on both ways out.
    bool escaped = !c.escaped;
    std::string text = c.initial;
    tk.EditLine("Bestand: ", 25, 2, c.maxLen, kPrompt, kText, kCtrl, escaped, text);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(escaped, c.escaped) << c.name;
    EXPECT_EQ(console.BellCount(), c.bells) << c.name;
    // An empty queue shows that the edit ended at the last scripted key and not at an earlier one.
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

TEST(EditLine, ShowsPromptFieldAndCursorThenRestoresCursorVisibility) {
  platform::HeadlessConsole console;
  Toolkit tk(console);
  // Hidden beforehand, so that both the showing during the edit and the hiding again afterwards
  // can be observed.
  tk.HideCursor();
  bool seen = false;
  // Runs while the field waits with no key queued, which is the moment to inspect the screen. It
  // must push a key itself, or the edit would never end.
  console.onIdle = [&](platform::HeadlessConsole& con) {
    if (seen) return;
    seen = true;
    EXPECT_EQ(con.RowText(25, 2, 10), "Bestand: ");
    EXPECT_EQ(con.AttrAt(25, 2), kPrompt);
    // The prompt is 9 characters from column 2, so it fills 2 to 10 and the field begins at 11.
    // The literal is split because "\x01b" would be read as one longer hex escape.
    EXPECT_EQ(con.RowText(25, 11, 14), "a\x01" "b ");
    EXPECT_EQ(con.AttrAt(25, 11), kText);
    EXPECT_EQ(con.AttrAt(25, 12), kCtrl);
    EXPECT_EQ(con.AttrAt(25, 13), kText);
    EXPECT_EQ(con.Video().CursorRow(), 25);
    // Column 11 plus three characters: the cursor opens behind the last one.
    EXPECT_EQ(con.Video().CursorColumn(), 14);
    EXPECT_TRUE(con.Video().CursorVisible());
    con.PushKey(platform::kKeyEnter);
  };
  bool escaped = true;
  std::string text = "a\x01" "b";
  tk.EditLine("Bestand: ", 25, 2, 64, kPrompt, kText, kCtrl, escaped, text);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(escaped);
  EXPECT_FALSE(console.Video().CursorVisible());
  EXPECT_EQ(console.RowText(25, 2, 13), "Bestand: a\x01" "b");
}

TEST(EditLine, ALongEntryScrollsInsideItsField) {
  platform::HeadlessConsole console;
  Toolkit tk(console);
  const std::string path = "/home/lezer/qel/artikelen/leesmij.txt";  // 37 characters
  std::vector<std::string> fields;
  std::vector<int> cursors;
  // Columns 11 to 20 are the ten columns of the field, directly after the prompt.
  auto snapshot = [&] {
    fields.push_back(console.RowText(25, 11, 20));
    cursors.push_back(console.Video().CursorColumn());
  };
  // No Enter is queued, so the first idle call comes when the whole path has been typed.
  console.PushText(path);
  console.onIdle = [&](platform::HeadlessConsole& con) {
    snapshot();
    // The first idle call has recorded the end of the text and sends Home; the second records its
    // beginning and sends Enter. Hence exactly two snapshots.
    if (fields.size() == 1) con.PushKey(platform::kKeyHome);
    else con.PushKey(platform::kKeyEnter);
  };
  bool escaped = true;
  std::string text;
  // The final 10 is the width on screen. It is separate from maxLen 64, so all 37 characters are
  // accepted though only part of them shows.
  tk.EditLine("Bestand: ", 25, 2, 64, kPrompt, kText, kCtrl, escaped, text, 10);
  EXPECT_EQ(text, path);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0], "esmij.txt ");  // the end, with room for the cursor
  EXPECT_EQ(cursors[0], 20);
  EXPECT_EQ(fields[1], "/home/leze");
  EXPECT_EQ(cursors[1], 11);
  EXPECT_EQ(console.RowText(25, 21, 22), "  ") << "nothing beyond the field";

  // A field near the right edge is cut there and still takes the whole entry.
  console.onIdle = nullptr;
  // text still holds the path from the first edit; the result is a single copy because the first
  // typed key replaces it.
  console.PushText(path);
  console.PushKey(platform::kKeyEnter);
  // The prompt fills columns 70 to 78, which leaves 79 and 80: one for the last character, one for
  // the cursor.
  tk.EditLine("Bestand: ", 24, 70, 64, kPrompt, kText, kCtrl, escaped, text);
  EXPECT_EQ(text, path);
  EXPECT_EQ(console.RowText(24, 79, 80), "t ");
}

struct NumberCase {
  const char* name;
  long initial;
  int maxLen;
  // Both bounds are inclusive. With low 5 and high 4 no number fits, so every Enter is refused and
  // Esc is the way out.
  long low, high;
  std::vector<KeyCode> keys;
  long value;
  bool escaped;
  int bells;
};

// Enter on a bad entry rings once and leaves the text in place for correction. Esc gives back the
// initial value.
TEST(EditNumber, AcceptedFormsAndBounds) {
  const KeyCode enter = platform::kKeyEnter, esc = platform::kKeyEsc, bs = platform::kKeyBackspace;
  // A refused text can be built on: "$" is refused, a 9 makes it "$9", and that is hex 9. Likewise
  // "2" is refused for bounds 1 to 1, a 0 makes it "20", refused again, and two Backspaces and a 1
  // succeed, for two bells. The overflow case has maxLen 30 so that all twenty digits get in and
  // the refusal comes from the number.
  const NumberCase cases[] = {
      {"shown value taken", 17, 6, 1, 64000, Keys({enter}), 17, false, 0},
      {"decimal", 1, 6, 1, 64000, Keys({"42", enter}), 42, false, 0},
      {"leading blanks and sign", 1, 6, -10, 10, Keys({"  -7", enter}), -7, false, 0},
      {"plus sign", 1, 6, 1, 10, Keys({"+8", enter}), 8, false, 0},
      {"trailing blanks", 1, 6, 1, 100, Keys({"12  ", enter}), 12, false, 0},
      {"hex", 1, 6, 1, 64000, Keys({"$1F", enter}), 31, false, 0},
      {"hex lower case", 1, 6, 1, 64000, Keys({"$ff", enter}), 255, false, 0},
      {"signed hex", 1, 6, -100, 0, Keys({"-$10", enter}), -16, false, 0},
      {"letters refused", 5, 6, 1, 100, Keys({"12a", enter, esc}), 5, true, 1},
      {"bare dollar refused", 5, 6, 1, 100, Keys({"$", enter, "9", enter}), 9, false, 1},
      {"blank inside refused", 5, 6, 1, 100, Keys({"1 2", enter, esc}), 5, true, 1},
      {"empty refused", 5, 6, 1, 100, Keys({KeyCode{25}, enter, esc}), 5, true, 1},
      {"below bounds, then fixed", 5, 6, 1, 5, Keys({"0", enter, bs, "3", enter}), 3, false, 1},
      {"low = high takes only it", 1, 6, 1, 1, Keys({"2", enter, "0", enter, bs, bs, "1", enter}), 1, false, 2},
      {"low > high: only Esc", 3, 6, 5, 4, Keys({enter, "5", enter, bs, "4", enter, esc}), 3, true, 3},
      {"six characters at most", 1, 6, 1, 9999999, Keys({"1234567", enter}), 123456, false, 1},
      {"overflow refused", 1, 30, 1, 10, Keys({"99999999999999999999", enter, esc}), 1, true, 1},
  };
  for (const NumberCase& c : cases) {
    platform::HeadlessConsole console;
    Toolkit tk(console);
    tk.settings.BreakCheck = false;
    for (KeyCode key : c.keys) console.PushKey(key);
    bool escaped = !c.escaped;
    long value = c.initial;
    tk.EditNumber("Ga naar regel: ", 25, 2, c.maxLen, kPrompt, kText, c.low, c.high, escaped, value);
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(escaped, c.escaped) << c.name;
    EXPECT_EQ(console.BellCount(), c.bells) << c.name;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

TEST(EditNumber, ShowsTheDecimalValueInTheField) {
  platform::HeadlessConsole console;
  Toolkit tk(console);
  console.onIdle = [](platform::HeadlessConsole& con) {
    // The prompt takes 15 columns, 2 to 16, so the number starts at 17 and blanks follow its four
    // digits.
    EXPECT_EQ(con.RowText(25, 2, 23), "Ga naar regel: 1234   ");
    EXPECT_EQ(con.AttrAt(25, 17), kText);
    con.PushKey(platform::kKeyEsc);
  };
  bool escaped = false;
  long value = 1234;
  tk.EditNumber("Ga naar regel: ", 25, 2, 6, kPrompt, kText, 1, 64000, escaped, value);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(value, 1234);
}

TEST(AskChar, WaitsForAnAcceptedLetterAndDoesNotShowIt) {
  struct Case {
    // The answers are listed as capitals and a typed letter is folded before the comparison, so
    // "j" yields 'J'. Enter counts only where \r is listed.
    std::string accepted;
    std::vector<KeyCode> keys;
    char key;
  } cases[] = {
      {"JN\r", Keys({"x", platform::kKeyEsc, platform::kKeyF1, platform::kKeyBreak, "n"}), 'N'},
      {"JN\r", Keys({"j"}), 'J'},
      {"JN\r", Keys({platform::kKeyEnter}), '\r'},
      {"JN", Keys({platform::kKeyEnter, "J"}), 'J'},
      {"\x9A", Keys({"\x81"}), '\x9A'},  // ü counts as Ü
  };
  for (const Case& c : cases) {
    platform::HeadlessConsole console;
    Toolkit tk(console);
    tk.settings.BreakCheck = false;
    tk.HideCursor();
    for (KeyCode key : c.keys) console.PushKey(key);
    // Zero is in none of the accepted sets, so a match proves that AskChar stored the key.
    char key = 0;
    tk.AskChar("Zowel hoofd- als kleine letters? [J]", 25, 2, kPrompt, c.accepted, key);
    EXPECT_EQ(key, c.key) << c.accepted;
    EXPECT_EQ(console.KeysLeft(), 0u);
    // The prompt has 36 characters, columns 2 to 37. Column 38 stays blank in the prompt colour,
    // with the cursor on it, even after the answer.
    EXPECT_EQ(console.RowText(25, 2, 38), "Zowel hoofd- als kleine letters? [J] ");
    EXPECT_EQ(console.AttrAt(25, 38), kPrompt);
    EXPECT_EQ(console.Video().CursorColumn(), 38);
    EXPECT_FALSE(console.Video().CursorVisible());
    // Refused keys are dropped silently here, unlike in EditLine.
    EXPECT_EQ(console.BellCount(), 0);
  }
}

}  // namespace
}  // namespace toolkit
