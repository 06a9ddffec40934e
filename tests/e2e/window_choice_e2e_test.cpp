// How qel and tavrex come to their window, run as a user would from a shell:
// the window's options hand over to the window program (a wrong value, a
// missing font, no display: one Dutch line saying what to do, and exit code
// 2, before anything is shown or copied; a scale larger than the screen is
// taken down to the largest that fits, and said; a disk that cannot be read: the launcher's
// message, as on a terminal), and qel started without a terminal opens the
// window when a graphical display is named, else asks for a terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

struct Case {
  const char* what;
  std::vector<std::string> argv;
  std::vector<std::string> env;
  int exitCode;
  const char* says;
};

TEST(WindowChoice, TheWindowIsAskedForAndRefusedClearly) {
  test_support::ScratchDir tmp;
  const std::string article = std::string(SAMPLE_DISK) + "/KLOK.TXT";
  const std::string noX = "DISPLAY=:97";  // no X server there
  const Case cases[] = {
      {"a scale that is no number", {QEL_EXE, "--scale", "groot"}, {}, 2, "qel: --scale wil een geheel getal"},
      {"an aspect qel does not know", {TAVREX_EXE, "--aspect=16:9", article}, {}, 2, "tavrex: --aspect wil 4:3 of 1:1"},
      {"a font that is missing", {QEL_EXE, "--font", "/geen/lettertype.ttf"}, {"SDL_VIDEODRIVER=dummy"}, 2,
       "qel: het lettertype /geen/lettertype.ttf ontbreekt"},
      {"tavrex's font that is missing", {TAVREX_EXE, "--window", "--font=/geen.psf", article}, {"SDL_VIDEODRIVER=dummy"},
       2, "tavrex: het lettertype /geen.psf ontbreekt"},
      {"a disk that is not there", {QEL_EXE, "--window", "/geen/diskette"}, {"SDL_VIDEODRIVER=dummy"}, 2,
       "qel: /geen/diskette: die map of dat bestand bestaat niet"},
      {"the menu asked for before the window", {QEL_EXE, "--menu", "--window", "/geen/diskette"},
       {"SDL_VIDEODRIVER=dummy"}, 2, "qel: /geen/diskette: die map of dat bestand bestaat niet"},
      {"a scale larger than the screen (1024 x 768)", {QEL_EXE, "--scale", "2", "/geen/diskette"},
       {"SDL_VIDEODRIVER=dummy"}, 2,
       "qel: --scale 2 past niet op het scherm; het venster is 1 keer zo groot, het grootste dat past\n"
       "qel: /geen/diskette: die map of dat bestand bestaat niet"},
      {"a font that is missing, for the web", {QEL_EXE, "--web", "--font", "/geen/lettertype.ttf", SAMPLE_DISK, "site"},
       {}, 2,
       "qel: het lettertype /geen/lettertype.ttf ontbreekt; kies met --font een ander, zoals die uit de pakketten "
       "fonts-pc en console-data\n"},
      {"no display for the window", {QEL_EXE, "--window"}, {noX, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, 2,
       "qel: er is geen grafisch scherm om een venster op te openen"},
      {"no display and no runtime folder: our line only", {TAVREX_EXE, "--window", article},
       {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR="}, 2,
       "tavrex: er is geen grafisch scherm om een venster op te openen; start zonder --window in een terminal, "
       "of zet DISPLAY op een scherm dat er is\n"},
      {"no terminal, a display named", {QEL_EXE}, {noX, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, 2,
       "qel: er is geen grafisch scherm om een venster op te openen"},
      {"no terminal and no display", {QEL_EXE}, {"DISPLAY=", "WAYLAND_DISPLAY="}, 1,
       "qel: de diskette wil een terminal"},
  };
  for (const Case& c : cases) {
    // No display of the person running the tests: a message box must not stand on it.
    std::vector<std::string> env = {"DISPLAY=", "WAYLAND_DISPLAY="};
    for (const std::string& e : c.env) {
      const auto same = [&e](const std::string& d) { return d.substr(0, d.find('=')) == e.substr(0, e.find('=')); };
      std::erase_if(env, same);
      env.push_back(e);
    }
    env.push_back("TMPDIR=" + tmp.Path());
    // Under LeakSanitizer: what SDL's D-Bus connection keeps is no leak of ours.
    env.push_back(std::string("LSAN_OPTIONS=suppressions=") + LSAN_SUPPRESSIONS);
    const test_support::ProcessResult result = test_support::RunProcess(c.argv, tmp.Path(), env);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what << ": " << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << c.what << ": " << result.err;
    // A message that ends in its line end is the whole of what is said.
    if (std::string_view(c.says).ends_with('\n')) {
      EXPECT_EQ(result.err, c.says) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path())) << c.what << ": something was left behind";
  }
}

}  // namespace
