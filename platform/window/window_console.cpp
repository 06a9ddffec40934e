// The window console: SDL's events read whenever the program looks at the
// keyboard or presents, so the window answers also during animations; the
// picture redrawn from video memory at each present and whenever blink or
// cursor change it by themselves while the program waits (so waits end at
// the next such frame, and at least every 100 ms to notice a signal).
//
// A character key's character arrives as typed text after the key; the key
// itself is then nothing. The wheel scrolls as the arrows do, as it does in
// a terminal with the alternate-scroll mode. After a key that is a PC key or the window's own
// (Ctrl and Alt forms included), the text it may bring is dropped, so Alt-X
// is not followed by an "x".
#include "platform/window/window_console.hpp"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/screen_text.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/window/key_translation.hpp"
#include "platform/window/screenshot.hpp"
#include "platform/window/speaker.hpp"
#include "platform/window/window_screen.hpp"

namespace platform {

namespace {

constexpr int kExitClosed = 130;  // as a shell reports an end by Ctrl-C
constexpr std::uint64_t kLongestWaitMs = 100;
constexpr std::uint64_t kFdSliceMs = 10;
constexpr std::uint64_t kNoticeMs = 3000;
constexpr const char* kNoDisplay = "er is geen grafisch scherm om een venster op te openen";
constexpr const char* kNoDisplayAdvice = "; start zonder --window in een terminal, of zet DISPLAY op een scherm dat er is";

// Without a display SDL falls back to drivers that show nothing (offscreen,
// dummy): a window there only counts when such a driver was asked for
// (SDL_VIDEODRIVER, as the tests do).
bool ShowsAWindow() {
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !invisible || (asked != nullptr && *asked != '\0');
}

class SdlWindowConsole;

// The console's clock: the real one (or a test's), but a program that
// sleeps on it (the intro's pauses) keeps the window answering meanwhile:
// its events are read while the time passes.
class PumpingClock final : public Clock {
 public:
  PumpingClock(SdlWindowConsole& console, Clock& base) : console_(console), base_(base) {}
  std::uint64_t Milliseconds() override { return base_.Milliseconds(); }
  double SecondsSinceMidnight() override { return base_.SecondsSinceMidnight(); }
  void SleepMilliseconds(std::uint64_t ms) override;

 private:
  SdlWindowConsole& console_;
  Clock& base_;
};

class SdlWindowConsole final : public WindowConsole {
 public:
  SdlWindowConsole(WindowOptions options, std::unique_ptr<WindowScreen> screen)
      : options_(std::move(options)),
        video_(options_.rows, options_.columns),
        rasterizer_(options_.glyphs, options_.monochrome),
        clock_(*this, options_.clock != nullptr ? *options_.clock : realClock_),
        screen_(std::move(screen)),
        speaker_(std::make_unique<Speaker>()),
        title_(options_.title),
        scale_(screen_->Scale()) {}
  ~SdlWindowConsole() override { Release(); }

  // Console
  VideoMemory& Video() override { return video_; }
  void Present() override;
  bool KeyWaiting() override;
  std::optional<KeyCode> TakeKey() override;
  KeyCode WaitKey() override;
  bool WaitInput(int otherFd, int timeoutMs) override;
  void DiscardKeys() override;
  void Bell() override {
    if (speaker_) speaker_->Beep();
  }
  bool Monochrome() const override { return options_.monochrome; }
  Clock& Time() override { return clock_; }
  int DisplayRows() const override { return video_.Rows(); }
  int DisplayColumns() const override { return video_.Columns(); }
  bool RequestSize(int rows, int columns) override { return rows <= video_.Rows() && columns <= video_.Columns(); }
  void Release() override;
  // The window stays this program's: nothing else runs on it meanwhile.
  void Suspend() override {}
  void Resume() override {}

  // WindowConsole
  void SetTitle(const std::string& title) override;
  void SetBreakEnds(bool ends) override { options_.breakEnds = ends; }
  [[noreturn]] void End(WindowEnd why, int signal) override;
  std::vector<std::uint32_t> ReadBack(int& width, int& height) override;
  std::vector<std::uint32_t> Picture(int& width, int& height) const override;
  std::string SaveScreenshot(std::string& error) override;
  int Scale() const override { return scale_; }

  // Lets ms milliseconds of base pass while the window's events are read
  // (a test's clock is only advanced); a window asking to be drawn again
  // gets what was presented last.
  void SleepAnswering(Clock& base, std::uint64_t ms);

 private:
  // Reads every event waiting; a signal noted meanwhile ends the program.
  void PumpEvents();
  // Waits up to timeoutMs for an event, then reads all that came.
  void WaitEvents(std::uint64_t timeoutMs);
  void Handle(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  // Redraws what changed and shows it (the window too when it asked to be).
  void Redraw();
  // Milliseconds until the picture changes by itself (or the notice ends).
  std::uint64_t UntilNextChange();
  void Idle();
  KeyCode Take();
  void Notice(const std::string& text);

  WindowOptions options_;
  VideoMemory video_;
  Rasterizer rasterizer_;
  MonotonicClock realClock_;
  PumpingClock clock_;
  std::unique_ptr<WindowScreen> screen_;
  std::unique_ptr<Speaker> speaker_;
  std::deque<KeyCode> keys_;
  bool dropText_ = false;  // the key before the text was no character key
  bool repaint_ = true;    // the window must be drawn again as a whole
  bool released_ = false;
  std::string title_;
  std::uint64_t noticeEndMs_ = 0;  // a notice stands in the title until then
  int scale_;
};

void PumpingClock::SleepMilliseconds(std::uint64_t ms) { console_.SleepAnswering(base_, ms); }

void SdlWindowConsole::SleepAnswering(Clock& base, std::uint64_t ms) {
  if (released_ || options_.clock != nullptr) {
    base.SleepMilliseconds(ms);
    if (options_.onIdle && !released_) options_.onIdle(*this);
    PumpEvents();
    return;
  }
  const std::uint64_t end = base.Milliseconds() + ms;
  for (std::uint64_t now = base.Milliseconds(); now < end; now = base.Milliseconds()) {
    WaitEvents(std::min(end - now, kLongestWaitMs));
    if (repaint_ && !released_) {
      screen_->Show();
      repaint_ = false;
    }
  }
}

void SdlWindowConsole::PumpEvents() {
  if (released_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (const int sig = ReceivedSignal(); sig != 0) End(WindowEnd::Signal, sig);
}

void SdlWindowConsole::WaitEvents(std::uint64_t timeoutMs) {
  if (released_) return;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::uint64_t>(timeoutMs, 1)))) Handle(event);
  PumpEvents();
}

void SdlWindowConsole::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: End(WindowEnd::Closed, 0);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) End(WindowEnd::Closed, 0);
      repaint_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      rasterizer_.Invalidate();
      repaint_ = true;
      break;
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_TEXTINPUT:
      if (dropText_) break;
      for (KeyCode key : TranslateText(event.text.text)) keys_.push_back(key);
      break;
    case SDL_MOUSEWHEEL: {
      const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      for (KeyCode key : TranslateWheel(notches)) keys_.push_back(key);
      break;
    }
    default: break;
  }
}

void SdlWindowConsole::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const KeyPress press = TranslateKeyDown(key.keysym.scancode, key.keysym.sym, key.keysym.mod);
  dropText_ = press.action != WindowAction::TextFollows;
  switch (press.action) {
    case WindowAction::Key:
      if (press.key == kKeyBreak && options_.breakEnds) End(WindowEnd::Break, 0);
      keys_.push_back(press.key);
      break;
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
        SDL_SetClipboardText(ScreenTextUtf8(video_).c_str());
        Notice("Tekst van het scherm gekopieerd");
      }
      break;
    default: break;
  }
}

void SdlWindowConsole::Redraw() {
  if (released_) return;
  const std::uint64_t now = clock_.Milliseconds();
  if (noticeEndMs_ != 0 && now >= noticeEndMs_) {
    noticeEndMs_ = 0;
    screen_->SetTitle(title_);
  }
  const RowRange rows = rasterizer_.Update(video_, FrameAtMilliseconds(now));
  video_.ClearPendingScrolls();  // nothing here scrolls the display: they would pile up
  if (!rows.Empty()) {
    screen_->Upload(rasterizer_.Pixels().data(), (rows.first - 1) * kCellHeight, rows.last * kCellHeight - 1);
  }
  if (rows.Empty() && !repaint_) return;
  screen_->Show();
  repaint_ = false;
}

std::uint64_t SdlWindowConsole::UntilNextChange() {
  const std::uint64_t now = clock_.Milliseconds();
  std::uint64_t until = kLongestWaitMs;
  const std::uint64_t next = rasterizer_.NextChangeFrame(FrameAtMilliseconds(now));
  if (next != UINT64_MAX) until = std::min(until, MillisecondsAtFrame(next) - std::min(now, MillisecondsAtFrame(next)));
  if (noticeEndMs_ != 0) until = std::min(until, noticeEndMs_ > now ? noticeEndMs_ - now : 0);
  return until;
}

void SdlWindowConsole::Idle() {
  if (options_.clock != nullptr) clock_.SleepMilliseconds(1);
  if (options_.onIdle && !released_) options_.onIdle(*this);
  PumpEvents();
}

KeyCode SdlWindowConsole::Take() {
  const KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

void SdlWindowConsole::Present() {
  PumpEvents();
  Redraw();
}

bool SdlWindowConsole::KeyWaiting() {
  PumpEvents();
  if (!keys_.empty()) return true;
  Redraw();
  Idle();
  return !keys_.empty();
}

std::optional<KeyCode> SdlWindowConsole::TakeKey() {
  PumpEvents();
  if (keys_.empty()) Idle();
  if (keys_.empty()) return std::nullopt;
  return Take();
}

KeyCode SdlWindowConsole::WaitKey() {
  // Keys already typed are carried out before anything is shown.
  PumpEvents();
  if (released_) return keys_.empty() ? kKeyEsc : Take();
  while (keys_.empty()) {
    Redraw();
    Idle();
    if (!keys_.empty()) break;
    WaitEvents(UntilNextChange());
  }
  return Take();
}

bool SdlWindowConsole::WaitInput(int otherFd, int timeoutMs) {
  Present();
  const std::uint64_t end = clock_.Milliseconds() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  for (;;) {
    if (!keys_.empty() || released_) return !keys_.empty();
    const std::uint64_t now = clock_.Milliseconds();
    if (timeoutMs >= 0 && now >= end) return false;
    std::uint64_t slice = UntilNextChange();
    if (timeoutMs >= 0) slice = std::min(slice, end - now);
    if (otherFd >= 0) {
      // SDL cannot wait on a descriptor: the descriptor is waited on in
      // short slices, with the window's events read between them.
      pollfd fd{otherFd, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(std::min(slice, kFdSliceMs))) > 0) return false;
      PumpEvents();
    } else {
      Idle();
      if (!keys_.empty()) return true;
      WaitEvents(slice);
    }
    Redraw();
  }
}

void SdlWindowConsole::DiscardKeys() {
  PumpEvents();
  keys_.clear();
}

void SdlWindowConsole::Release() {
  if (released_) return;
  released_ = true;
  speaker_.reset();
  screen_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowConsole::SetTitle(const std::string& title) {
  title_ = Printable(title);
  if (noticeEndMs_ == 0 && screen_) screen_->SetTitle(title_);
}

void SdlWindowConsole::Notice(const std::string& text) {
  noticeEndMs_ = clock_.Milliseconds() + kNoticeMs;
  screen_->SetTitle(text + " - " + title_);
}

void SdlWindowConsole::End(WindowEnd why, int signal) {
  if (options_.onEnd) options_.onEnd(why, signal);
  Release();
  if (why == WindowEnd::Signal) EndBySignal(signal);
  std::exit(kExitClosed);
}

std::vector<std::uint32_t> SdlWindowConsole::ReadBack(int& width, int& height) {
  Present();
  if (released_) return {};
  return screen_->ReadBack(width, height);
}

std::vector<std::uint32_t> SdlWindowConsole::Picture(int& width, int& height) const {
  width = rasterizer_.Width();
  height = rasterizer_.Height();
  return {rasterizer_.Pixels().begin(), rasterizer_.Pixels().end()};
}

std::string SdlWindowConsole::SaveScreenshot(std::string& error) {
  return platform::SaveScreenshot(options_.screenshotFolder, options_.screenshotPrefix, rasterizer_.Pixels(),
                                  rasterizer_.Width(), rasterizer_.Height(), error);
}

// Where Wayland cannot be reached (no WAYLAND_DISPLAY path and no
// XDG_RUNTIME_DIR to find its socket in), SDL is not to try it: libwayland
// would write its own English line before ours. A driver asked for in
// SDL_VIDEODRIVER stands.
void LeaveOutUnreachableWayland() {
  const auto unset = [](const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
  };
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!unset("SDL_VIDEODRIVER") || (wayland != nullptr && wayland[0] == '/') || !unset("XDG_RUNTIME_DIR")) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name != "wayland") drivers += (drivers.empty() ? "" : ",") + name;
  }
  // Above an SDL_VIDEODRIVER that is set but empty, which SDL would take for its own.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

}  // namespace

std::unique_ptr<WindowConsole> OpenWindow(WindowOptions options, std::string& error) {
  // Terminating signals are noted and end the program from its own loop
  // (through the end handler), never from inside SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  LeaveOutUnreachableWayland();
  InstallSignalRelay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string(kNoDisplay) + " (SDL: " + Printable(SDL_GetError()) + ")" + kNoDisplayAdvice;
    return nullptr;
  }
  if (!ShowsAWindow()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = std::string(kNoDisplay) + kNoDisplayAdvice;
    return nullptr;
  }
  const int width = options.columns * kCellWidth;
  const int height = options.rows * kCellHeight;
  std::unique_ptr<WindowScreen> screen =
      WindowScreen::Open(Printable(options.title), width, height, options.scale, options.aspect, error);
  if (!screen) {
    error = "het venster is niet te openen (" + Printable(error) + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  options.title = Printable(options.title);
  return std::make_unique<SdlWindowConsole>(std::move(options), std::move(screen));
}

}  // namespace platform
