// The intro runs from its first screen to the hand-over with every present
// kept; the title screen is its last present before the closing's wipe
// reaches the title panel, the first that differs there from the one that
// showed the prompt. The menu is taken when it first waits for a key.
#include "desktop/screenshots.hpp"

#include <string_view>
#include <vector>

#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "menu/article_list.hpp"
#include "menu/menu_loop.hpp"
#include "platform/pc/headless_console.hpp"
#include "platform/pc/key_codes.hpp"
#include "toolkit/toolkit.hpp"

namespace desktop {

namespace {

// The key that ends the title screen, ten seconds after it began.
constexpr std::uint64_t kTitleKeyMs = 20000;
// The title panel's columns: the closing's wipe starts at its right edge.
constexpr int kPanelColumns = 57;
constexpr std::string_view kPrompt = "Toets <Enter";

using Frame = std::vector<platform::Cell>;

platform::VideoMemory Screen(const Frame& frame) {
  platform::VideoMemory video(25, 80);
  video.CopyIn(1, 1, 25, 80, frame);
  video.SetCursorVisible(false);
  return video;
}

bool ShowsPrompt(const Frame& frame) {
  std::string bottom;
  for (int column = 0; column < 80; ++column) bottom += static_cast<char>(frame[static_cast<std::size_t>(24 * 80 + column)].ch);
  return bottom.find(kPrompt) != std::string::npos;
}

bool SamePanel(const Frame& a, const Frame& b) {
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < kPanelColumns; ++column) {
      const auto at = static_cast<std::size_t>(row * 80 + column);
      if (a[at] != b[at]) return false;
    }
  }
  return true;
}

// Reads nothing: the menu's screenshot is taken before any article opens.
class NoReader final : public menu::ArticleReader {
 public:
  menu::ReadOutcome Read(const std::string&) override { return {}; }
};

}  // namespace

std::optional<platform::VideoMemory> TitleScreen(const std::string& disk) {
  platform::HeadlessConsole console;
  console.RecordFrames(true);
  console.PushKeyAt(kTitleKeyMs, platform::kKeyEnter);
  console.onIdle = [](platform::HeadlessConsole& idle) { idle.PushKey(platform::kKeyEnter); };
  intro::SeededRandom random;
  intro::InProcessModuleStarter starter;
  if (intro::IntroMain(console, random, starter, disk).exitCode != 0) return std::nullopt;
  const std::vector<Frame>& frames = console.Frames();
  std::size_t first = 0;
  while (first < frames.size() && !ShowsPrompt(frames[first])) ++first;
  if (first == frames.size()) return std::nullopt;
  std::size_t last = first;
  while (last + 1 < frames.size() && SamePanel(frames[last + 1], frames[first])) ++last;
  return Screen(frames[last]);
}

std::optional<platform::VideoMemory> MenuScreen(const std::string& disk) {
  menu::MenuState state;
  menu::DiskContents contents = menu::ReadDiskContents(disk);
  state.heading = std::move(contents.heading);
  state.articles = std::move(contents.articles);
  platform::HeadlessConsole console;
  std::optional<platform::VideoMemory> shot;
  console.onIdle = [&shot](platform::HeadlessConsole& idle) {
    if (!shot) shot = idle.Video();
    idle.PushKey(platform::kKeyEsc);
  };
  toolkit::Toolkit tk(console);
  NoReader reader;
  (void)menu::RunMenu(tk, state, reader);
  if (shot) shot->SetCursorVisible(false);
  return shot;
}

}  // namespace desktop
