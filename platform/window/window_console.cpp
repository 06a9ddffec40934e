// The window console: SDL's events read whenever the program looks at the
// keyboard, presents or waits, so the window answers also during animations
// and sleeps; a wait on SDL lasts at most 100 ms, so a signal is noticed.
//
// A character key's character arrives as typed text after the key; the key
// itself is then nothing. The wheel scrolls as the arrows do, as it does in
// a terminal with the alternate-scroll mode. After a key that is a PC key or
// the window's own (Ctrl and Alt forms included), the text it may bring is
// dropped, so Alt-X is not followed by an "x".
#include "platform/window/window_console.hpp"

#include <poll.h>

#include <algorithm>

#include "platform/pixels/screen_text.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/window/key_translation.hpp"
#include "platform/window/screenshot.hpp"
#include "platform/window/speaker.hpp"
#include "platform/window/video_start.hpp"
#include "platform/window/window_screen.hpp"

namespace platform {

namespace {

constexpr int kLongestWaitMs = 100;
constexpr int kFdSliceMs = 10;
constexpr std::uint64_t kNoticeMs = 3000;
// The system's time: the monotonic clock, and SDL's wait for an event.
class SystemTime final : public WindowTime {
 public:
  Clock& Time() override { return clock_; }
  void Wait(WindowConsole&, int ms) override {
    if (ms > 0) (void)SDL_WaitEventTimeout(nullptr, ms);
  }

 private:
  MonotonicClock clock_;
};

class SdlWindowConsole final : public WindowConsole {
 public:
  SdlWindowConsole(WindowOptions options, std::unique_ptr<WindowScreen> screen)
      : WindowConsole(options.rows, options.columns, options.monochrome, options.glyphs, PixelOrder::Argb,
                      options.breakEnds),
        options_(std::move(options)),
        time_(options_.time != nullptr ? *options_.time : systemTime_),
        screen_(std::move(screen)),
        speaker_(std::make_unique<Speaker>()),
        title_(options_.title),
        scale_(screen_->Scale()) {}
  ~SdlWindowConsole() override { Release(); }

  // WindowConsole
  void SetTitle(const std::string& title) override;
  std::vector<std::uint32_t> ReadBack(int& width, int& height) override;
  std::string SaveScreenshot(std::string& error) override;
  int Scale() const override { return scale_; }

 private:
  // Console
  Clock& BaseClock() override { return time_.Time(); }
  void Show(const VideoMemory& presented) override {
    PumpEvents();
    PixelConsole::Show(presented);
  }
  void TakeInput() override { PumpEvents(); }
  bool WaitForInput(int ms, int otherFd) override;
  // Blink and the cursor, or the end of a notice in the title.
  int NextSelfChangeMs() override;
  void Ring() override {
    if (speaker_) speaker_->Beep();
  }
  bool GiveBack() override;
  void ShowName(std::string_view name) override;
  // PixelConsole
  void Put(const Rasterizer& picture, std::span<const CellArea> changed, std::uint64_t frame) override;

  // Reads every event waiting; a signal noted meanwhile ends the program.
  void PumpEvents();
  void Handle(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void Notice(const std::string& text);
  // The title and the name of what is shown.
  std::string ShownTitle() const { return named_.empty() ? title_ : title_ + " " + named_; }

  WindowOptions options_;
  SystemTime systemTime_;
  WindowTime& time_;
  std::unique_ptr<WindowScreen> screen_;
  std::unique_ptr<Speaker> speaker_;
  bool dropText_ = false;  // the key before the text was no character key
  bool repaint_ = true;    // the window must be drawn again as a whole
  std::vector<PixelArea> areas_;  // the areas of the last Put, in the picture's pixels
  std::string title_;
  std::string named_;              // what the program shows, made printable
  std::uint64_t noticeEndMs_ = 0;  // a notice stands in the title until then
  int scale_;
};

void SdlWindowConsole::PumpEvents() {
  if (Released()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (const int sig = ReceivedSignal(); sig != 0) EndProgram({DisplayEnded::Why::Signal, sig});
}

bool SdlWindowConsole::WaitForInput(int ms, int otherFd) {
  const int slice = ms < 0 ? kLongestWaitMs : std::min(ms, kLongestWaitMs);
  if (otherFd < 0) {
    time_.Wait(*this, slice);
    return true;
  }
  // SDL cannot wait on a descriptor: the descriptor is waited on in short
  // slices, with the window's events read between them.
  pollfd fd{otherFd, POLLIN, 0};
  if (poll(&fd, 1, std::min(slice, kFdSliceMs)) > 0) return false;
  time_.Wait(*this, 0);
  return true;
}

void SdlWindowConsole::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: EndProgram({DisplayEnded::Why::Closed});
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) EndProgram({DisplayEnded::Why::Closed});
      repaint_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      RedrawAll();
      repaint_ = true;
      break;
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_TEXTINPUT:
      if (dropText_) break;
      for (KeyCode key : TranslateText(event.text.text)) Typed(key);
      break;
    case SDL_MOUSEWHEEL: {
      const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      for (KeyCode key : TranslateWheel(notches)) Typed(key);
      break;
    }
    default: break;
  }
}

void SdlWindowConsole::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const KeyPress press = TranslateKeyDown(key.keysym.scancode, key.keysym.sym, key.keysym.mod);
  dropText_ = press.action != WindowAction::TextFollows;
  switch (press.action) {
    case WindowAction::Key: Typed(press.key); break;
    case WindowAction::FullScreen:
      if (!key.repeat) screen_->ToggleFullScreen();
      repaint_ = true;
      break;
    case WindowAction::Screenshot:
      if (!key.repeat) {
        std::string error;
        const std::string path = SaveScreenshot(error);
        Notice(path.empty() ? "Schermafdruk mislukt: " + error : "Schermafdruk: " + Printable(path));
      }
      break;
    case WindowAction::Clipboard:
      if (!key.repeat) {
        SDL_SetClipboardText(ScreenTextUtf8(Presented()).c_str());
        Notice("Tekst van het scherm gekopieerd");
      }
      break;
    default: break;
  }
}

void SdlWindowConsole::Put(const Rasterizer& picture, std::span<const CellArea> changed, std::uint64_t) {
  if (!screen_) return;
  if (noticeEndMs_ != 0 && Time().Milliseconds() >= noticeEndMs_) {
    noticeEndMs_ = 0;
    screen_->SetTitle(ShownTitle());
  }
  if (repaint_) {
    screen_->ShowAll(picture.Pixels().data());
    repaint_ = false;
    return;
  }
  if (changed.empty()) return;
  areas_.clear();
  for (const CellArea& area : changed) areas_.push_back(PixelsOf(area));
  screen_->Show(picture.Pixels().data(), areas_);
}

int SdlWindowConsole::NextSelfChangeMs() {
  const int picture = PixelConsole::NextSelfChangeMs();
  if (noticeEndMs_ == 0) return picture;
  const std::uint64_t now = Time().Milliseconds();
  const int notice = noticeEndMs_ > now ? static_cast<int>(noticeEndMs_ - now) : 0;
  return picture < 0 ? notice : std::min(picture, notice);
}

bool SdlWindowConsole::GiveBack() {
  speaker_.reset();
  screen_.reset();
  StopVideo();
  return true;
}

void SdlWindowConsole::SetTitle(const std::string& title) {
  title_ = Printable(title);
  named_.clear();
  if (noticeEndMs_ == 0 && screen_) screen_->SetTitle(ShownTitle());
}

void SdlWindowConsole::ShowName(std::string_view name) {
  named_ = Printable(std::string(name));
  if (noticeEndMs_ == 0 && screen_) screen_->SetTitle(ShownTitle());
}

void SdlWindowConsole::Notice(const std::string& text) {
  noticeEndMs_ = Time().Milliseconds() + kNoticeMs;
  screen_->SetTitle(text + " - " + ShownTitle());
}

std::vector<std::uint32_t> SdlWindowConsole::ReadBack(int& width, int& height) {
  Present();
  if (Released()) return {};
  return screen_->ReadBack(width, height);
}

std::string SdlWindowConsole::SaveScreenshot(std::string& error) {
  return platform::SaveScreenshot(options_.screenshotFolder, options_.screenshotPrefix, Raster().Pixels(),
                                  Raster().Width(), Raster().Height(), error);
}

}  // namespace

std::vector<std::uint32_t> WindowConsole::Picture(int& width, int& height) const {
  width = Raster().Width();
  height = Raster().Height();
  return {Raster().Pixels().begin(), Raster().Pixels().end()};
}

std::unique_ptr<WindowConsole> OpenWindow(WindowOptions options, std::string& error) {
  if (!StartVideo(error)) return nullptr;
  const int width = options.columns * kCellWidth;
  const int height = options.rows * kCellHeight;
  std::unique_ptr<WindowScreen> screen =
      WindowScreen::Open(Printable(options.title), width, height, options.scale, options.aspect, error);
  if (!screen) {
    error = "het venster is niet te openen (" + Printable(error) + ")";
    StopVideo();
    return nullptr;
  }
  options.title = Printable(options.title);
  return std::make_unique<SdlWindowConsole>(std::move(options), std::move(screen));
}

}  // namespace platform
