// Every program reads its command line by one syntax ("--name=value" and
// "--name value", "--" before a name that starts with "-"), run as a user
// would from a shell, each with its own Dutch message and exit code for a
// wrong call. No terminal is needed: none of these calls opens a screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

struct Case {
  const char* what;
  std::vector<std::string> argv;
  int exitCode;
  const char* out;  // the start of standard output, or ""
  const char* err;  // a piece of standard error, or ""
};

TEST(OptionSyntax, EachProgramReadsTheSameFormsAndRefusesWithItsOwnWords) {
  test_support::ScratchDir scratch;
  const std::string text = scratch.Write("A.TXT", "een\r\n");
  const std::string web = std::string(BUILD_DIR) + "/qel-web";
  const Case cases[] = {
      {"qel's option after the disk", {QEL_EXE, SAMPLE_DISK, "--kind"}, 0, "map\n", ""},
      {"qel's option that takes no value", {QEL_EXE, "--kind=x", SAMPLE_DISK}, 2, "", "onbekende optie --kind=x"},
      {"qel's window option in one word", {QEL_EXE, "--scale=0"}, 2, "", "qel: --scale wil een geheel getal"},
      {"qel's window option without its value", {QEL_EXE, "--font"}, 2, "", "qel: --font wil een waarde"},
      {"qel's help after a disk", {QEL_EXE, SAMPLE_DISK, "-h"}, 0, "Gebruik: qel [--plain] [--menu] [DISKETTE | MAP-MET-DISKETTES]\n", ""},
      {"tavrex's long option in one word", {TAVREX_EXE, "--tekenset=latin1", "--utf8", text}, 0, "een\n", ""},
      {"tavrex's short option with its value joined", {TAVREX_EXE, "-clatin1", "--html", text}, 0, "<!DOCTYPE", ""},
      {"tavrex's unknown option", {TAVREX_EXE, "--utf8=ja", text}, 1, "", "onbekende optie --utf8=ja"},
      {"the menu's version", {QEL_MENU_EXE, "--version"}, 0, "qel-menu 1.0 (QEL, september 1991)\n", ""},
      {"the menu's help after its folder", {QEL_MENU_EXE, ".", "--help"}, 0, "Gebruik: qel-menu", ""},
      {"the menu's unknown option", {QEL_MENU_EXE, "-x"}, 1, "", "Gebruik: qel-menu"},
      {"the menu's folder after --", {QEL_MENU_EXE, "--", "-geen-map"}, 1, "", "qel-menu: -geen-map: "},
      {"the intro's version", {INTRO_EXE, "--version"}, 0, "intro 1.0 (QEL, september 1991)\n", ""},
      {"the intro's help", {INTRO_EXE, "-h"}, 0, "Gebruik: intro\n", ""},
      // The intro takes no arguments and passes over any it is given, as on the PC: it
      // goes on to open its screen (there is none here).
      {"the intro passes over other words", {INTRO_EXE, "R.ASC", "-x"}, 1, "", "intro: standaardinvoer"},
      {"the site writer's font without its value", {web, "--font"}, 2, "", "qel: qel --web wil diskettes en een doel"},
      {"the site writer's jobs that are no number", {web, "-j", "veel", SAMPLE_DISK, "x"}, 2, "", "qel: qel --web wil diskettes"},
  };
  for (const Case& c : cases) {
    if (c.argv[0] == web && access(web.c_str(), X_OK) != 0) continue;  // a build without the site writer
    const test_support::ProcessResult result = test_support::RunProcess(c.argv, scratch.Path());
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what << "\n" << result.err;
    EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << c.what << "\n" << result.out;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << c.what << "\n" << result.err;
  }
}

}  // namespace
