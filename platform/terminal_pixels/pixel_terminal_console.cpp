// The pixel console on a terminal: its modes, keys, signals and way back as
// in cells mode; its picture as images of the changed rows, each placed at
// the terminal cell its first pixel row falls in.
#include "platform/terminal_pixels/pixel_terminal_console.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

#include "platform/pc/clock.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/signals.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_guard.hpp"
#include "platform/terminal/terminal_input.hpp"
#include "platform/terminal/terminal_modes.hpp"
#include "platform/terminal_pixels/kitty_rows.hpp"
#include "platform/terminal_pixels/terminal_images.hpp"
#include "platform/pixels/vga_timing.hpp"
#include "platform/text/charset.hpp"

namespace platform {

namespace {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Geometry {
  int cellWidth, cellHeight, scale;
};

class PixelTerminalConsole final : public PixelConsole {
 public:
  PixelTerminalConsole(int inputFd, int outputFd, const PixelTerminalOptions& options, TerminalCapabilities caps,
                       const termios& saved, const termios& raw, Geometry geometry)
      : PixelConsole(kScreenRows, kScreenColumns, options.monochrome, options.glyphs, PixelOrder::Argb,
                     options.breakEnds),
        outputFd_(outputFd),
        form_(options.pictures.form),
        caps_(std::move(caps)),
        input_(inputFd, caps_.keys, Charset::OfLocale(), false),
        saved_(saved),
        raw_(raw),
        geometry_(geometry) {}
  ~PixelTerminalConsole() override { Release(); }

  // The screen taken: the terminal's modes saved first (saveModes), then
  // switched on; after a stop from outside they are only switched on again.
  std::string EnterBytes(bool saveModes = true) const {
    const std::string save = saveModes ? caps_.metaEscapeSave : std::string();
    const std::string saveScroll = saveModes ? caps_.alternateScrollSave : std::string();
    return save + caps_.metaEscapeOn + caps_.enterCaMode + saveScroll + caps_.alternateScrollOn +
           caps_.cursorInvisible + caps_.clearScreen;
  }
  std::string LeaveBytes() const {
    const std::string images = form_ == PictureForm::Kitty ? KittyDeleteAll() : std::string();
    return images + caps_.exitAttributeMode + caps_.metaEscapeOff + caps_.alternateScrollOff + caps_.exitCaMode +
           caps_.cursorNormal;
  }
  void WriteOut(const std::string& bytes) const { (void)WriteFully(outputFd_, bytes.data(), bytes.size()); }

 private:
  // Console
  Clock& BaseClock() override { return clock_; }
  void TakeInput() override {
    if (givenBack_ || suspended_) return;
    (void)input_.Read(0, -1, !Keys().empty(), clock_);
    TakeSignals();
    input_.Queue(Keys(), false, clock_);
  }
  bool WaitForInput(int ms, int otherFd) override {
    if (givenBack_ || suspended_) return true;
    return input_.Read(input_.PollTimeout(ms, clock_), otherFd, !Keys().empty(), clock_);
  }
  void DropInput() override {
    if (!givenBack_ && !suspended_) input_.Drop();
  }
  void Ring() override { WriteOut(caps_.ringBell); }
  bool GiveBack() override;
  void SuspendDisplay() override;
  void ResumeDisplay() override;
  // PixelConsole
  void Put(const Rasterizer& picture, RowRange changed, std::uint64_t frame) override;

  // Signals only mark; acted on here: a stop, a continue, a resize.
  void TakeSignals();
  // Everything drawn again on a cleared screen at the next refresh.
  void RedrawEverything() {
    clearDue_ = true;
    if (form_ == PictureForm::Kitty) WriteOut(kittyRows_.Forget());
    RedrawAll();
  }

  int outputFd_;
  PictureForm form_;
  TerminalCapabilities caps_;
  TerminalInput input_;
  MonotonicClock clock_;
  termios saved_;
  termios raw_;
  Geometry geometry_;
  bool givenBack_ = false;
  bool suspended_ = false;
  bool clearDue_ = false;
  KittyRows kittyRows_;
};

void PixelTerminalConsole::Put(const Rasterizer& picture, RowRange changed, std::uint64_t) {
  if (givenBack_ || suspended_ || changed.Empty()) return;
  std::string out;
  if (clearDue_) out += caps_.clearScreen;
  clearDue_ = false;
  const int cellHeight = geometry_.cellHeight;
  if (form_ == PictureForm::Kitty) {
    out += kittyRows_.Put(picture, changed, geometry_.scale, cellHeight, caps_);
  } else {
    // From the top of the terminal cell the first row begins in: the rows above it are drawn again as they are.
    const int rowPixels = kCellHeight * geometry_.scale;
    const int cellRow = (changed.first - 1) * rowPixels / cellHeight;
    out += caps_.MoveTo(cellRow, 0);
    out += SixelImage(picture, {geometry_.scale, cellRow * cellHeight, changed.last * rowPixels});
  }
  WriteOut(out);
}

void PixelTerminalConsole::TakeSignals() {
  if (TakeStopRequest()) {
    SuspendDisplay();
    StopForJobControl();
    ResumeDisplay();
    (void)TakeContinued();
  }
  if (TakeContinued()) {
    // A stop from outside (SIGSTOP) left the shell a terminal in these modes, which it may have changed.
    tcsetattr(input_.Fd(), TCSADRAIN, &raw_);
    WriteOut(EnterBytes(false));
    RedrawEverything();
  }
  if (TakeResized()) RedrawEverything();
}

bool PixelTerminalConsole::GiveBack() {
  givenBack_ = true;
  if (!suspended_) {
    DisarmTerminalGuard();
    WriteOut(LeaveBytes());
    tcsetattr(input_.Fd(), TCSADRAIN, &saved_);
  }
  MarkStops(false);
  return true;
}

void PixelTerminalConsole::SuspendDisplay() {
  if (givenBack_ || suspended_) return;
  suspended_ = true;
  DisarmTerminalGuard();
  WriteOut(LeaveBytes());
  tcsetattr(input_.Fd(), TCSADRAIN, &saved_);
  MarkStops(false);
  if (TakeStopRequest()) StopForJobControl();
}

void PixelTerminalConsole::ResumeDisplay() {
  if (givenBack_ || !suspended_) return;
  suspended_ = false;
  MarkStops(true);
  tcsetattr(input_.Fd(), TCSADRAIN, &raw_);
  ArmTerminalGuard(input_.Fd(), saved_, LeaveBytes());
  WriteOut(EnterBytes());
  RedrawEverything();
}

int KeyDescriptor() {
  if (isatty(STDIN_FILENO)) return STDIN_FILENO;
  // Standard input carries data: the keys come from the controlling terminal.
  static const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  return tty;
}

}  // namespace

int PictureScale(int cellWidth, int cellHeight) {
  return std::max(1, std::min(cellWidth / kCellWidth, cellHeight / kCellHeight));
}

std::unique_ptr<PixelConsole> OpenPixelTerminal(const PixelTerminalOptions& options, std::string& error) {
  const int inputFd = KeyDescriptor();
  const TerminalPictures& pictures = options.pictures;
  if (inputFd < 0 || !isatty(STDOUT_FILENO)) {
    error = "standaardinvoer en -uitvoer moeten een terminal zijn";
    return nullptr;
  }
  TerminalCapabilities caps;
  if (!LoadTerminalCapabilities(nullptr, caps, error)) return nullptr;
  TerminalSizeReading size;
  if (pictures.form == PictureForm::None || pictures.cellWidth <= 0 || pictures.cellHeight <= 0 ||
      caps.enterCaMode.empty() || !AwaitTerminalSize(STDOUT_FILENO, size)) {
    error = "de terminal tekent geen beelden (of zegt niet hoe groot haar tekens zijn)";
    return nullptr;
  }
  const Geometry geometry{pictures.cellWidth, pictures.cellHeight, PictureScale(pictures.cellWidth, pictures.cellHeight)};
  // Sixel moves the cursor below an image: a row below the picture keeps the terminal from scrolling.
  const int spare = pictures.form == PictureForm::Sixel ? geometry.cellHeight : 0;
  if (kScreenColumns * kCellWidth * geometry.scale > size.columns * geometry.cellWidth ||
      kScreenRows * kCellHeight * geometry.scale + spare > size.rows * geometry.cellHeight) {
    error = "de terminal is te klein voor het beeld van 720 x 400 punten";
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(inputFd, &saved) != 0 || !InstallConsoleSignals(LeaveTerminalNow)) {
    error = "de instellingen van de terminal zijn niet te lezen";
    return nullptr;
  }
  const termios raw = RawModes(saved, TerminalOptions{});
  auto console = std::make_unique<PixelTerminalConsole>(inputFd, STDOUT_FILENO, options, caps, saved, raw, geometry);
  ArmTerminalGuard(inputFd, saved, console->LeaveBytes());
  tcsetattr(inputFd, TCSADRAIN, &raw);
  console->WriteOut(console->EnterBytes());
  return console;
}

}  // namespace platform
