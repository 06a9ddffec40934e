// The toolkit's screen writes, display detection and keyboard. Every write goes
// to video memory cells; nothing here touches the terminal directly.
#include "toolkit/toolkit.hpp"

#include <algorithm>
#include <csignal>

#include "toolkit/window.hpp"

namespace toolkit {

namespace {

// Keys typed ahead while the program looks for Esc; beyond it the oldest go.
constexpr std::size_t kMostKeysHeld = 256;

// Perceived brightness of the eight base colours, PC order.
constexpr int kBaseBrightness[8] = {0, 1, 4, 5, 2, 3, 6, 7};

// The intensity bit adds 8, which ranks every bright colour above all base ones: bright blue (9)
// gives 8 + 1 = 9, plain white (7) gives 7.
int Brightness(int colour) { return (colour & 8) + kBaseBrightness[colour & 7]; }

}  // namespace

Toolkit::Toolkit(platform::Console& console) : console_(console) { ReinitScreen(); }

Toolkit::~Toolkit() = default;

void Toolkit::ReinitScreen() {
  // Video() is the hidden screen while the display is too small, so the size stored is that of the
  // screen being drawn on.
  screenRows_ = Video().Rows();
  screenColumns_ = Video().Columns();
  videoMode_ = console_.Monochrome() ? 7 : 3;
  herculesKind_ = 0;
}

std::uint8_t Toolkit::DisplayAttribute(std::uint8_t attr) const {
  if (!settings.MapMonoColours || !console_.Monochrome()) return attr;
  const std::uint8_t blink = attr & 0x80;
  const int fg = platform::AttrForeground(attr);
  const int bg = platform::AttrBackground(attr);
  // Black on black stays invisible; the comparison below would find equal brightness and turn it
  // into a readable 0x07.
  if (fg == 0 && bg == 0) return blink;
  // Attribute 0x30 has brightness 0 on 5 and becomes 0x70; 0x1F has 15 on 1 and becomes 0x0F.
  // Equal brightness is not reversed.
  if (Brightness(fg) < Brightness(bg)) return blink | 0x70;
  return blink | ((fg & 8) ? 0x0F : 0x07);
}

void Toolkit::PutCell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!Video().Contains(row, col)) return;
  Video().At(row, col) = platform::Cell{ch, DisplayAttribute(attr)};
}

void Toolkit::WriteAt(std::string_view text, int row, int col, std::uint8_t attr) {
  if (row < 1 || row > Video().Rows()) return;
  for (size_t i = 0; i < text.size(); ++i) {
    // Text may start left of the screen: from column -1 the first two characters are skipped and
    // the third lands in column 1.
    const long c = col + static_cast<long>(i);
    if (c > Video().Columns()) break;
    if (c >= 1) PutCell(row, static_cast<int>(c), static_cast<std::uint8_t>(text[i]), attr);
  }
}

void Toolkit::WriteInWindow(std::string_view text, int row, int col, std::uint8_t attr) {
  const Window* window = Current();
  if (window == nullptr) {
    WriteAt(text, row, col, attr);
    return;
  }
  // Row 1 is the first row inside the frame, hence the - 1 here and for the column.
  const int screenRow = window->InnerTop() + row - 1;
  if (row < 1 || screenRow > window->InnerBottom()) return;
  const int first = window->InnerLeft() + col - 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const long c = first + static_cast<long>(i);
    if (c > window->InnerRight()) break;
    if (c >= window->InnerLeft()) {
      PutCell(screenRow, static_cast<int>(c), static_cast<std::uint8_t>(text[i]), attr);
    }
  }
}

// Characters stay as they are. On 80 columns, 5 cells from column 78 cover 78 to 80 and then 1 and
// 2 of the next row.
void Toolkit::PaintAttribute(int count, int row, int col, std::uint8_t attr) {
  const std::uint8_t shown = DisplayAttribute(attr);
  for (int i = 0; i < count; ++i) {
    if (col > Video().Columns()) {
      col = 1;
      ++row;
    }
    if (row > Video().Rows()) break;
    // Cells above or left of the screen are not painted but still use up count.
    if (Video().Contains(row, col)) Video().At(row, col).attr = shown;
    ++col;
  }
}

void Toolkit::HideCursor() { Video().SetCursorVisible(false); }

void Toolkit::SetCursor(int row, int col) { Video().SetCursor(row, col); }

void Toolkit::Present() { console_.Present(); }

void Toolkit::Delay(int ms) {
  if (ms > 0) console_.Time().SleepMilliseconds(static_cast<std::uint64_t>(ms));
}

void Toolkit::Release() { console_.Release(); }

void Toolkit::Suspend() { console_.Suspend(); }

void Toolkit::Resume() { console_.Resume(); }

void Toolkit::ShowCursor() { Video().SetCursorVisible(true); }

platform::Cell Toolkit::CellAt(int row, int col) {
  return Video().Contains(row, col) ? Video().At(row, col) : platform::Cell{' ', textAttr_};
}

std::optional<platform::KeyCode> Toolkit::NextKey(bool wait) {
  if (!heldKeys_.empty()) {
    if (wait) console_.Present();  // a wait for a key is a present point, also for one typed ahead
    const platform::KeyCode key = heldKeys_.front();
    heldKeys_.pop_front();
    return key;
  }
  for (;;) {
    const std::optional<platform::KeyCode> key = wait ? console_.WaitKey() : console_.TakeKey();
    // A resize or dropped key sends the loop round again, so a waiting call goes on waiting and a
    // non-waiting one looks at the next key typed.
    if (!key || Passes(*key)) return key;
  }
}

bool Toolkit::Passes(platform::KeyCode key) {
  // Tested before hidden_, so that a resize is still handled while the notice stands.
  if (key == platform::kKeyResize) {
    HandleResize();
    return false;
  }
  // Nothing on the hidden screen can be seen to act on; only the ways out pass.
  return !hidden_ || key == platform::kKeyEsc || key == platform::kKeyBreak;
}

platform::KeyCode Toolkit::Checked(platform::KeyCode key) {
  if (key == platform::kKeyBreak && settings.BreakCheck) {
    // The display goes back first, because SIGINT by default ends the process at once, with no
    // destructor run. If a handler returns, the key is delivered as usual.
    console_.Release();
    std::raise(SIGINT);
  }
  return key;
}

platform::KeyCode Toolkit::WaitKey() { return Checked(*NextKey(true)); }

std::optional<platform::KeyCode> Toolkit::TakeKey() {
  std::optional<platform::KeyCode> key = NextKey(false);
  if (key) Checked(*key);
  return key;
}

// Keys are filtered by Passes on the way in, so NextKey hands out held ones without testing them
// again. Checked is left until a key is really taken, so a held break raises nothing yet.
void Toolkit::HoldTypedKeys() {
  while (console_.KeyWaiting()) {
    const std::optional<platform::KeyCode> key = console_.TakeKey();
    if (!key) break;
    if (!Passes(*key)) continue;
    if (heldKeys_.size() >= kMostKeysHeld) heldKeys_.pop_front();  // a key held down for long
    heldKeys_.push_back(*key);
  }
}

bool Toolkit::KeyWaiting() {
  if (heldKeys_.empty()) {
    HoldTypedKeys();
  } else {
    // With a key already held the console is not polled, so the screen is presented here.
    console_.Present();
  }
  return !heldKeys_.empty();
}

// Does not go through Checked: a break found here only returns true, even with BreakCheck on, and
// the caller must stop its own work.
bool Toolkit::StopKeyTyped() {
  HoldTypedKeys();
  const auto stop = std::find_if(heldKeys_.begin(), heldKeys_.end(), [](platform::KeyCode key) {
    return key == platform::kKeyEsc || key == platform::kKeyBreak;
  });
  if (stop == heldKeys_.end()) return false;
  // The stop key goes too, hence stop + 1: of A, Esc, B only B remains. Without a stop key nothing
  // is removed.
  heldKeys_.erase(heldKeys_.begin(), stop + 1);
  return true;
}

bool Toolkit::WaitInput(int fd, int timeoutMs) { return console_.WaitInput(fd, timeoutMs); }

void Toolkit::Bell() { console_.Bell(); }

}  // namespace toolkit
