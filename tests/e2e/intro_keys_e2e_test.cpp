// The intro's keys end to end, on the way from the copy notice to the menu
// module: an Esc typed during the notice is flushed with every other early
// key, Ctrl-\ and Ctrl-Z are keys like any other, two Escs typed at once are
// two keys, and what is typed after the key that ends the remarks page stays
// in the terminal for the module.
#include "tests/e2e/intro_e2e_support.hpp"

namespace {

using IntroKeysE2e = intro_e2e::IntroDisk;

TEST_F(IntroKeysE2e, EarlyEscFlushedControlKeysEndTheWaitsAndTypeAheadReachesTheModule) {
  // A module that reads one line and shows it.
  disk.Write("MAIN.TBC", "#!/bin/sh\nprintf 'Naam? '\nIFS= read -r line\nprintf '[%s]\\n' \"$line\"\n", 0755);
  Start();
  ASSERT_TRUE(term.WaitForText("Deze programmadiskette", 5000)) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText("Toets <Enter --->", 10000)) << term.ScreenText();
  term.Settle(500);
  EXPECT_EQ(term.ScreenText().find("OPMERKINGEN BIJ DEZE DISKETTE"), std::string::npos) << "the Esc ended the wait";
  EXPECT_NE(term.RowText(25).find("Toets <Enter --->"), std::string::npos);

  term.Press("C-\\");
  ASSERT_TRUE(term.WaitForText("OPMERKINGEN BIJ DEZE DISKETTE", 3000)) << term.ScreenText();
  EXPECT_FALSE(term.Exited());

  // Ctrl-Z ends the page; "ja" and Enter are typed on at once, before the
  // module runs: the module reads them as its line.
  term.Type("\x1a" "ja\r");
  ASSERT_TRUE(term.WaitForText("[ja]", 4000)) << term.ScreenText();
  ASSERT_TRUE(term.WaitForExit(2000));
  EXPECT_EQ(term.ExitCode(), 0);
}

// Two Escs in one read end the title screen and the remarks page; the "3"
// typed while the closing sequence draws goes to the disk's own menu, which
// the sample disk's MAIN.TBC starts by name: without the build folder on
// PATH the intro's copy of the disk still reaches it, and it opens the
// article in the tavrex beside it.
TEST_F(IntroKeysE2e, TwoEscsAtOnceEndTheTitleAndTheRemarksAndTypeAheadReachesTheMenu) {
  Start(term, false);
  ASSERT_TRUE(term.WaitForText("Toets <Enter --->", 13000)) << term.ScreenText();
  term.Settle(300);  // the wait throws away keys typed before it begins
  term.Type("\x1b\x1b");
  term.Settle(100);
  term.Type("3");
  ASSERT_TRUE(term.WaitForText("Totaal:", 5000)) << term.ScreenText();
  EXPECT_NE(term.RowText(25).find("KLOK.TXT"), std::string::npos) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText("Esc of q: stoppen", 3000)) << term.ScreenText();
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
}

}  // namespace
