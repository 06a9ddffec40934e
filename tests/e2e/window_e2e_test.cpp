// The whole disk in one window, end to end on SDL's dummy driver, through
// the same wiring as qel --window (the launcher's private copy, the intro,
// its hand-over to the menu, the viewer for an article, a viewer's fatal
// error that gives the menu back with its message, an ANSI picture in the
// art view), with the keys a
// person would press pushed in whenever the window waits for one, and the
// window's own pixels read back and compared with the rasterizer's picture
// of the cells that stand. Time is virtual, so the intro's pauses pass at
// once. The window's ends (closed, Ctrl-C in the intro, a signal) come back
// from the wiring as it hands them to qel-window's main.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/art_file.hpp"
#include "hosts/window_disk.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/screen_text.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "tests/support/art_files.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/intro_walk.hpp"
#include "tests/support/picture_checks.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"
#include "tests/support/window_events.hpp"
#include "tests/support/window_time.hpp"

namespace {

using platform::WindowConsole;

// One step of a person at the window: when the screen shows `shows`, do `act`.
struct Step {
  std::string shows;
  std::function<void(WindowConsole&)> act;
};

// The steps, taken at the window's waits; a script that stands still
// for 20 real seconds fails and closes the window (which ends the test).
class Script {
 public:
  explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void operator()(WindowConsole& window) {
    if (next_ >= steps_.size()) return;
    const auto now = std::chrono::steady_clock::now();
    if (platform::ScreenTextUtf8(window.Video()).find(steps_[next_].shows) != std::string::npos) {
      lastStep_ = now;
      steps_[next_++].act(window);
    } else if (now - lastStep_ > std::chrono::seconds(20)) {
      ADD_FAILURE() << "waited in vain for \"" << steps_[next_].shows << "\"; the screen:\n"
                    << platform::ScreenTextUtf8(window.Video());
      next_ = steps_.size();
      test_support::PushClose();
    }
  }
  bool Done() const { return next_ == steps_.size(); }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::chrono::steady_clock::time_point lastStep_ = std::chrono::steady_clock::now();
};

void Press(SDL_Scancode scancode, SDL_Keycode symbol) { test_support::PushKeyDown(scancode, symbol); }

// A key of the walk's table by its name: Enter, or a small letter typed.
void PressNamed(const std::string& key) {
  if (key == "Enter") {
    Press(SDL_SCANCODE_RETURN, SDLK_RETURN);
  } else if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
    test_support::PushTyped(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key[0] - 'a')), key.c_str());
  } else {
    ASSERT_TRUE(key.empty()) << "no key of the window is named " << key;
  }
}

// The window's pixels against the rasterizer's picture of its cells now.
void ExpectPictureOfTheCells(WindowConsole& window, const std::string& name) {
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> shown = window.ReadBack(width, height);
  platform::GlyphBitmap glyphs;
  std::string message;
  ASSERT_TRUE(platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) << message;
  platform::Rasterizer expected(glyphs, window.Monochrome());
  expected.Update(window.Video(), platform::FrameAtMilliseconds(window.Time().Milliseconds()));
  ASSERT_EQ(width, expected.Width());
  ASSERT_EQ(height, expected.Height());
  const std::vector<std::uint32_t> want(expected.Pixels().begin(), expected.Pixels().end());
  const std::string difference = test_support::FirstDifference(shown, want, width);
  EXPECT_TRUE(difference.empty()) << name << ": " << difference << "; window in "
                                  << test_support::KeepPicture("window-e2e-" + name, shown, width, height);
}

// The window's cells against the picture's canvas from its row top (the
// status line on the bottom row left out).
void ExpectCellsOfThePicture(WindowConsole& window, const art::ArtPicture& picture, int top, const std::string& name) {
  const platform::VideoMemory& video = window.Video();
  for (int r = 1; r < video.Rows(); ++r) {
    for (int c = 1; c <= video.Columns(); ++c) {
      const platform::Cell want = top + r - 1 <= picture.canvas.Rows() ? picture.canvas.At(top + r - 1, c) : platform::Cell{' ', 0x07};
      ASSERT_EQ(video.At(r, c), want) << name << ": row " << r << ", column " << c;
    }
  }
  EXPECT_EQ(video.BrightBackgrounds(), picture.iceColours) << name;
}

class WindowE2e : public testing::Test {
 protected:
  WindowE2e() {
    test_support::UseDummyDisplay();
    setenv("TMPDIR", privateRoot.Path().c_str(), 1);
    unsetenv("NO_COLOR");
  }
  ~WindowE2e() override { unsetenv("TMPDIR"); }

  platform::ProgramOutcome Run(Script& script, const std::string& disk = SAMPLE_DISK, bool atMenu = false) {
    test_support::ScriptedWindowTime time(std::ref(script));
    platform::WindowOptions options;
    options.time = &time;
    hosts::WindowRequest request;
    request.window = true;
    request.scale = 1;
    return hosts::RunDiskInWindow(disk, std::string(BUILD_DIR) + "/qel-menu", request, std::move(options), atMenu);
  }
  // The private folders (qel-XXXXXX) left in the temporary folder, also
  // those of a death test's child (whose own fixture's folder stands inside).
  std::string PrivateFoldersLeft() const {
    std::string left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(privateRoot.Path())) {
      if (entry.path().filename().string().starts_with("qel-")) left += entry.path().string() + "\n";
    }
    return left;
  }

  // From the opening picture through the title panel and the remarks to the
  // menu (the walk's table), the window's pixels checked on the way.
  static std::vector<Step> ToTheMenu() {
    static const char* const kPictures[] = {"opening", "title", "remarks", "menu"};
    std::vector<Step> steps;
    for (const test_support::WalkStep& step : test_support::IntroWalk()) {
      const std::string picture = steps.size() < std::size(kPictures) ? kPictures[steps.size()] : "step";
      steps.push_back({step.shows, [picture, key = step.key](WindowConsole& w) {
                         ExpectPictureOfTheCells(w, picture);
                         PressNamed(key);
                       }});
    }
    return steps;
  }

  test_support::ScratchDir privateRoot;
};

TEST_F(WindowE2e, FromThePictureThroughTheMenuAndAnArticleToTheEnd) {
  std::vector<Step> steps = ToTheMenu();
  const std::vector<Step> rest = {
      // The fourth article, GWBASIC voor beginners, opens at once by its digit.
      {"Esc of q: stoppen", [](WindowConsole&) { test_support::PushTyped(SDL_SCANCODE_4, "4"); }},
      {"Regel: 1 - 23",
       [](WindowConsole& w) {
         ExpectPictureOfTheCells(w, "article");
         Press(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN);
       }},
      {"Regel: 24 - 46", [](WindowConsole&) { Press(SDL_SCANCODE_F1, SDLK_F1); }},
      {"Scherm omlaag          PgDn",
       [](WindowConsole& w) {
         ExpectPictureOfTheCells(w, "help");
         Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
       }},
      {"Regel: 24 - 46", [](WindowConsole&) { Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }},
      {"Esc of q: stoppen", [](WindowConsole&) { test_support::PushTyped(SDL_SCANCODE_Q, "q"); }},
  };
  steps.insert(steps.end(), rest.begin(), rest.end());
  Script script(std::move(steps));
  EXPECT_EQ(Run(script).exitCode, 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

// A disk of an ANSI picture (no intro, so the menu at once): the menu lists
// it by its SAUCE title and opens it in the art view, whose cells are the
// ANSI driver's canvas and whose pixels the rasterizer's, iCE colours too.
TEST_F(WindowE2e, AnAnsiPictureFromTheMenuInTheArtView) {
  for (const bool ice : {false, true}) {
    test_support::ScratchDir disk;
    const std::string bytes = test_support::ArtFile(test_support::ArtRows(40), 80, ice);
    disk.Write("PROEF.ANS", bytes);
    disk.Write("KLOK.TXT", "EEN DIGITAAL/ANALOGE KLOK\r\n");
    const art::ArtPicture picture = art::DrawArt(bytes);
    const std::string name = ice ? "art-ice" : "art";
    Script script({
        {"Proefplaat", [](WindowConsole&) { test_support::PushTyped(SDL_SCANCODE_2, "2"); }},
        {"Proefplaat door de redaktie (QEL)",
         [&](WindowConsole& w) {
           ExpectCellsOfThePicture(w, picture, 1, name);
           ExpectPictureOfTheCells(w, name);
           Press(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN);
         }},
        {"Rij 25 ",
         [&](WindowConsole& w) {
           ExpectCellsOfThePicture(w, picture, 17, name + "-end");  // 40 rows: the last 24 stand
           ExpectPictureOfTheCells(w, name + "-end");
           test_support::PushTyped(SDL_SCANCODE_Q, "q");
         }},
        {"Esc of q: stoppen", [](WindowConsole& w) {
           EXPECT_FALSE(w.Video().BrightBackgrounds());
           Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
         }},
    });
    EXPECT_EQ(Run(script, disk.Path()).exitCode, 0);
    EXPECT_TRUE(script.Done()) << name;
  }
}

// qel --window --menu: the menu at once, before any of the intro's pauses
// (some ten seconds of the clock) could pass.
TEST_F(WindowE2e, AskedForTheMenuTheDiskStartsThereAtOnce) {
  Script script({{"Esc of q: stoppen", [](WindowConsole& w) {
                    EXPECT_LT(w.Time().Milliseconds(), 1000u) << "the intro ran first";
                    ExpectPictureOfTheCells(w, "menu-at-once");
                    test_support::PushTyped(SDL_SCANCODE_Q, "q");
                  }}});
  EXPECT_EQ(Run(script, SAMPLE_DISK, true).exitCode, 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

TEST_F(WindowE2e, TheIntrosErrorReportStaysInTheWindowUntilAKey) {
  test_support::ScratchDir disk;
  std::filesystem::copy(SAMPLE_DISK, disk.Path(), std::filesystem::copy_options::recursive |
                                                      std::filesystem::copy_options::overwrite_existing);
  disk.Write("R.ASC", "maar drie\r\nregels\r\nlang\r\n");
  bool reportShown = false;
  Script script({{"at pgm-ctr:", [&reportShown](WindowConsole& w) {
                    reportShown = true;
                    ExpectPictureOfTheCells(w, "error-report");
                    test_support::PushTyped(SDL_SCANCODE_SPACE, " ");
                  }}});
  EXPECT_EQ(Run(script, disk.Path()).exitCode, 1);
  EXPECT_TRUE(reportShown);
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

// A fatal error of the viewer inside an article (its store's backing file
// may not grow past the file-size limit) ends the viewer alone: its message
// on the status line, a key, and the menu stands again with the message as
// its notice. The disk goes on: Esc ends all with 0, the private folder gone.
TEST_F(WindowE2e, AViewerErrorInAnArticleGivesTheMenuBackWithTheMessage) {
  test_support::ScratchDir disk;
  disk.Write("KLOK.TXT", "EEN DIGITAAL/ANALOGE KLOK\r\n");
  disk.Write("LANG.TXT", test_support::NumberedLines(2000));  // more lines than one page of the store holds
  setenv("TAVREX_RAM_BYTES", "1", 1);
  Script script({
      {"Esc of q: stoppen", [](WindowConsole&) { test_support::PushTyped(SDL_SCANCODE_2, "2"); }},
      {"FOUT tijdens schrijven tussenbestand. Maak Write Protect ongedaan!    ",
       [](WindowConsole& w) {
         ExpectPictureOfTheCells(w, "viewer-error");
         test_support::PushTyped(SDL_SCANCODE_X, "x");
       }},
      {"tavrex: FOUT tijdens schrijven tussenbestand",
       [](WindowConsole& w) {
         EXPECT_NE(platform::ScreenTextUtf8(w.Video()).find("Regel 1"), std::string::npos);  // the menu's list
         Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
       }},
  });
  const int exitCode = [&] {
    const test_support::FileSizeLimit limit(32 * 1024);
    return Run(script, disk.Path()).exitCode;
  }();
  unsetenv("TAVREX_RAM_BYTES");
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

TEST_F(WindowE2e, ClosingTheWindowInTheViewerEndsAllWith130AndRemovesTheFolder) {
  std::vector<Step> steps = ToTheMenu();
  steps.push_back({"Esc of q: stoppen", [](WindowConsole&) { test_support::PushTyped(SDL_SCANCODE_1, "1"); }});
  steps.push_back({"Totaal:", [](WindowConsole&) { test_support::PushClose(); }});
  Script script(std::move(steps));
  const platform::ProgramOutcome outcome = Run(script);
  EXPECT_EQ(outcome.exitCode, 130);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

TEST_F(WindowE2e, CtrlCInTheIntroEndsAllWith130AndRemovesTheFolder) {
  Script script({{"Een uitgave van Hemvar Delta",
                  [](WindowConsole&) { test_support::PushKeyDown(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL); }}});
  EXPECT_EQ(Run(script).exitCode, 130);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

// In a child of its own, as the signal stays noted in the process: the
// folder goes as everything unwinds, then main ends by the signal.
TEST_F(WindowE2e, ASignalInTheMenuRemovesTheFolderAndEndsByIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto signalInTheMenu = [this] {
    std::vector<Step> steps = ToTheMenu();
    steps.push_back({"Esc of q: stoppen", [](WindowConsole&) { raise(SIGTERM); }});
    Script script(std::move(steps));
    const platform::ProgramOutcome outcome = Run(script);
    if (PrivateFoldersLeft().empty()) platform::ExitCodeAfter(outcome, "");
    std::exit(1);
  };
  EXPECT_EXIT(signalInTheMenu(), testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(PrivateFoldersLeft(), "");
}

}  // namespace
