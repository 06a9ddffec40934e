// The capturing console, a backend of the console core: its clock is
// virtual; the cells are taken at the first pause (the intro's picture
// stands then) or at the first wait for a key (the menu, the viewer),
// whichever the caller asks for. Before that no key is there, so nothing is
// cut short (a load that listens for Esc reads on); after it Esc is always
// there.
#include "session/first_screen.hpp"

#include <optional>

#include "art/art_file.hpp"
#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "launcher/module_choice.hpp"
#include "menu/article_list.hpp"
#include "menu/menu_loop.hpp"
#include "platform/pc/console.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/art_view.hpp"
#include "viewer/startup.hpp"

namespace session {

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr platform::KeyCode kEsc = 27;

class CaptureConsole final : public platform::Console {
 public:
  explicit CaptureConsole(bool atFirstPause) : Console(kRows, kColumns, false), atFirstPause_(atFirstPause) {}

  bool Taken() const { return taken_.has_value(); }
  const platform::VideoMemory& Screen() const { return taken_ ? *taken_ : Video(); }

 protected:
  platform::Clock& BaseClock() override { return clock_; }
  void Show(const platform::VideoMemory&) override {}
  void TakeInput() override {
    if (taken_ && Keys().empty()) Keys().push_back(kEsc);
  }
  // A wait for input is a wait for a key (this console has no other input).
  bool WaitForInput(int, int) override {
    if (!atFirstPause_) Take();
    return true;
  }
  void PassTime(std::uint64_t ms) override {
    if (atFirstPause_) Take();
    clock_.SleepMilliseconds(ms);
  }
  void Ring() override {}

 private:
  void Take() {
    if (!taken_) taken_ = Video();
  }

  platform::VirtualClock clock_;
  bool atFirstPause_;
  std::optional<platform::VideoMemory> taken_;
};

// The menu reads nothing here.
class NoReader final : public menu::ArticleReader {
 public:
  menu::ReadOutcome Read(const std::string&) override { return {}; }
};

platform::VideoMemory MenuScreen(const std::string& folder) {
  CaptureConsole console(false);
  menu::MenuState state;
  menu::DiskContents contents = menu::ReadDiskContents(folder);
  state.heading = std::move(contents.heading);
  state.articles = std::move(contents.articles);
  toolkit::Toolkit tk(console);
  NoReader reader;
  menu::RunMenu(tk, state, reader);
  tk.Release();
  return console.Screen();
}

}  // namespace

platform::VideoMemory DiskFirstScreen(const std::string& folder) {
  if (launcher::HasIntroFiles(folder)) {
    CaptureConsole console(true);
    intro::SeededRandom random;
    intro::InProcessModuleStarter starter;  // the run ends at the hand-over
    (void)intro::IntroMain(console, random, starter, folder);
    if (console.Taken()) return console.Screen();
  }
  return MenuScreen(folder);
}

platform::VideoMemory FileFirstScreen(const std::string& path, const std::string& charset) {
  CaptureConsole console(false);
  (void)viewer::RunViewer(console, {path}, 0, charset);
  return console.Screen();
}

std::optional<platform::VideoMemory> FirstPictureScreen(const std::string& folder) {
  for (const menu::Article& article : menu::ReadDiskContents(folder).articles) {
    if (article.missing) continue;
    const std::optional<art::ArtPicture> picture = art::ReadArtFile(article.path);
    if (!picture) continue;
    CaptureConsole console(false);
    (void)viewer::RunArtView(console, *picture, article.path);
    return console.Screen();  // taken at its first wait, bright backgrounds and all
  }
  return std::nullopt;
}

}  // namespace session
