// Which program the intro hands over to in the private copy.
#include "launcher/module_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(RunsHere, NeedsPermissionToExecute) {
  test_support::ScratchDir dir;
  // The script passes on both counts: it has execute bits, and it does not begin as a DOS program
  // does.
  EXPECT_TRUE(launcher::RunsHere(dir.Write("MAIN.TBC", "#!/bin/sh\n", 0755)));
  EXPECT_FALSE(launcher::RunsHere(dir.Write("NOEXEC.TBC", "#!/bin/sh\n", 0644)));
  // Mode 0755 is not enough by itself: "MZ" opens a DOS program, which must be refused though its
  // execute bits are set.
  EXPECT_FALSE(launcher::RunsHere(dir.Write("DOS.TBC", "MZ\x90", 0755)));
}

TEST(PlaceMenuAsModule, PutsTheMenuInMainTbcsPlace) {
  test_support::ScratchDir dir;
  dir.Write("MAIN.TBC", "MZ\x90", 0755);
  ASSERT_TRUE(launcher::PlaceMenuAsModule(dir.Path(), "/usr/lib/qel/qel-menu"));
  // read_symlink looks at the link itself, so the test holds whether or not the menu is installed
  // on this machine.
  EXPECT_EQ(fs::read_symlink(dir.File("MAIN.TBC")), "/usr/lib/qel/qel-menu");
  EXPECT_EQ(launcher::FindModule(dir.Path()), dir.File("MAIN.TBC"));
}

TEST(FindModule, FindsMainTbcWithoutRegardToCaseExactNameFirst) {
  test_support::ScratchDir dir;
  EXPECT_EQ(launcher::FindModule(dir.Path()), "");
  dir.Write("main.tbc", "MZ");
  EXPECT_EQ(launcher::FindModule(dir.Path()), dir.File("main.tbc"));
  // The link gets the upper-case name though a main.tbc was already found, and from then on
  // FindModule must prefer MAIN.TBC.
  ASSERT_TRUE(launcher::PlaceMenuAsModule(dir.Path(), "/x/qel-menu"));
  EXPECT_EQ(launcher::FindModule(dir.Path()), dir.File("MAIN.TBC"));
}

TEST(HasIntroFiles, NeedsBothFilesInAnyCase) {
  test_support::ScratchDir dir;
  EXPECT_FALSE(launcher::HasIntroFiles(dir.Path()));
  dir.Write("r.asc", "");
  EXPECT_FALSE(launcher::HasIntroFiles(dir.Path()));
  dir.Write("Rems.Asc", "");
  EXPECT_TRUE(launcher::HasIntroFiles(dir.Path()));
}

}  // namespace
