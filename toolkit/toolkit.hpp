// The text-mode toolkit the viewer stands on: direct screen writes, a stack of
// framed windows that save what lies beneath them, key reading and one-row
// entry fields, all over a platform console. Rows and columns count from 1;
// an attribute is the PC attribute byte; text is code-page-437 bytes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/console.hpp"

namespace toolkit {

// The toolkit's settings, named as the programs know them.
struct Settings {
  bool WindowShadows = false;     // draw a shadow where a shown window leaves room
  std::uint8_t ShadowColour = 0x07;
  bool GrowWindows = false;       // windows grow from their centre when shown, shrink when closed
  int GrowDelay = 0;              // milliseconds per growth step
  bool GrowSound = false;         // a click per growth step
  bool MapMonoColours = true;     // on a monochrome display, map colour attributes to mono ones
  bool BreakCheck = true;         // false: Ctrl-Break/Ctrl-C arrives as key code 0
  bool DetectMultitasker = false; // no effect here: no multitasker to yield to
  bool UseBiosScroll = true;      // no effect here: scrolling always moves video memory
};
// With BreakCheck on, the key code 0 (Ctrl-C, Ctrl-Break) stops the program as a
// break did: WaitKey gives the display back and raises SIGINT.
// MapMonoColours on a monochrome display: every attribute written becomes
// 0x07 or 0x0F (bright foreground) when its foreground is at least as bright as
// its background, and 0x70 (reverse) otherwise; the blink bit is kept.

using WindowHandle = int;

class Toolkit {
 public:
  explicit Toolkit(platform::Console& console);
  ~Toolkit();
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  Settings settings;

  // Screen
  int ScreenRows() const { return screenRows_; }
  int ScreenColumns() const { return screenColumns_; }
  int VideoMode() const { return videoMode_; }        // 7 on a monochrome display, else 3
  int HerculesKind() const { return herculesKind_; }  // always 0: no Hercules card here
  // Re-detects the display: size, video mode, monochrome rule.
  void ReinitScreen();
  std::uint8_t TextAttribute() const { return textAttr_; }
  void SetTextAttribute(std::uint8_t attr) { textAttr_ = attr; }

  // Writes text on one row from (row, col), cut at the screen edge; cursor unmoved.
  void WriteAt(std::string_view text, int row, int col, std::uint8_t attr);
  // As WriteAt, counted inside the current window's frame and cut at its inner edge.
  void WriteInWindow(std::string_view text, int row, int col, std::uint8_t attr);
  // Recolours count cells from (row, col), wrapping into the next row.
  void PaintAttribute(int count, int row, int col, std::uint8_t attr);
  void HideCursor();
  void ShowCursor();
  // Puts the (hardware) cursor on (row, col); nothing is written.
  void SetCursor(int row, int col);
  // attr as it is shown on this display (see MapMonoColours).
  std::uint8_t DisplayAttribute(std::uint8_t attr) const;

  // Windows: a stack, the top one is current.
  // Registers a window; nothing when memory is short or the rectangle is off screen.
  std::optional<WindowHandle> NewWindow(int left, int top, int right, int bottom, bool framed,
                                        bool clear, std::uint8_t bodyAttr, std::uint8_t frameAttr,
                                        std::uint8_t titleAttr, std::string_view title);
  // Saves what lies beneath (and beneath its shadow) and draws the window; false on failure.
  [[nodiscard]] bool ShowWindow(WindowHandle window);
  // Shrinks the top window, restores what was beneath it exactly (cells, cursor
  // position and visibility, text attribute) and makes the one below current.
  void CloseTopWindow();
  // Number of windows on screen.
  int WindowsShown() const;
  // What the program says of its screen for the displays that read it out
  // (platform/pc/reading_hints.hpp). Its text area is the toolkit's: the
  // interior of a bottom window that spans the screen's width, less the
  // rows kept from reading at its top (a ruler over the text).
  platform::ReadingHints& Reading() { return Video().Reading(); }
  void KeepRowsFromReading(int rows);
  // Moves the current window's interior up (or down) by n rows, blanking the
  // freed rows in the window's body attribute.
  void ScrollWindowText(bool up, int n);

  // Display
  // Copies what changed on screen to the display (a present point: a message
  // that stands while long work runs, a step of an animation).
  void Present();
  // Sleeps ms milliseconds.
  void Delay(int ms);
  // Gives the display back (terminal modes, screen); nothing shows after it.
  void Release();
  // Gives the display back for another program that uses it (the screen is
  // left as it stands), and takes it again; Resume repaints everything.
  void Suspend();
  void Resume();
  // Names what the program shows now for the display (Console::NameShown).
  void NameShown(std::string_view name) { console_.NameShown(name); }
  // The cell at (row, col) of the screen (a blank when off it).
  platform::Cell CellAt(int row, int col);

  // Following the display's size (on a console that reports resizes): the
  // screen takes the display's rows, at least minRows, and stays `columns`
  // wide. A window that covered the whole screen is stretched with it (frame
  // and title drawn anew, its interior blank), the last row keeps what it
  // showed, then onResize lets the program draw what it owns; the windows
  // above are put back over it as they were. While the display is smaller
  // than minRows x columns, `notice` stands alone on it and the program's
  // drawing goes to the hidden screen; only Esc and the key code 0 are
  // passed on then, every other key is dropped.
  void FollowDisplaySize(int minRows, int columns, std::string notice, std::function<void()> onResize);
  // True while the display is too small and the notice stands.
  bool DisplayTooSmall() const { return hidden_ != nullptr; }

  // Keyboard. A resize of the display is never a key: every call below
  // handles it and goes on.
  // Waits for a key; see BreakCheck for the key code 0.
  platform::KeyCode WaitKey();
  // True when a key waits (it stays waiting for the next call).
  bool KeyWaiting();
  // A waiting key, taken without waiting; nothing when none waits.
  std::optional<platform::KeyCode> TakeKey();
  // For long work that Esc or Ctrl-C (key code 0) stops: true when one of
  // them has been typed; it is taken with the keys typed before it, while
  // the keys typed after it stay for later.
  bool StopKeyTyped();
  // Presents, then waits until a key is typed (true), fd (-1: none) is
  // readable or hung up, or timeoutMs passed (-1: no limit).
  bool WaitInput(int fd, int timeoutMs);
  void Bell();

  // Entry fields (one row). The prompt stands at (row, col), the field right
  // behind it, `width` columns wide (0: maxLen + 1, cut at the screen edge);
  // a longer entry scrolls inside the field. The first printable key replaces
  // the whole value. Enter: escaped false, text without leading and trailing
  // blanks. Esc: escaped true, text unchanged. Prompt and entry stay on screen.
  // Editing keys: Left, Right, Home, End, Ctrl-Left/Right (words), Backspace,
  // Del, Ins (insert/overwrite), Ctrl-Y (clear), Ctrl-P (next key literally);
  // the key code 0 leaves as Esc does. An initial text longer than maxLen is
  // kept whole; it only cannot grow.
  void EditLine(std::string_view prompt, int row, int col, int maxLen, std::uint8_t promptAttr,
                std::uint8_t textAttr, std::uint8_t ctrlAttr, bool& escaped, std::string& text,
                int width = 0);
  // As EditLine on the decimal text of value; Enter is taken only for a whole
  // number (leading blanks, optional sign, decimal digits or "$" and hex digits)
  // within low .. high, otherwise the bell sounds and editing goes on.
  void EditNumber(std::string_view prompt, int row, int col, int maxLen, std::uint8_t promptAttr,
                  std::uint8_t textAttr, long low, long high, bool& escaped, long& value);
  // Writes prompt and one blank at (row, col), puts the cursor after the prompt
  // and waits until UpperCase of a typed character is in accepted (extended
  // keys never are); returns that upper-cased character in key, not shown.
  void AskChar(std::string_view prompt, int row, int col, std::uint8_t attr,
               std::string_view accepted, char& key);

 private:
  struct Window;
  // The screen the program draws on: the console's, or the hidden one while
  // the display is too small.
  platform::VideoMemory& Video() { return hidden_ ? *hidden_ : console_.Video(); }
  Window* Current();
  void PutCell(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void DrawBox(int top, int left, int bottom, int right, bool framed, std::uint8_t frameAttr,
               std::uint8_t bodyAttr);
  void DrawWindow(const Window& window);
  void DrawShadow(const Window& window);
  void SaveBeneath(Window& window);
  void RestoreBeneath(const Window& window);
  void AnimateStep(const Window& window, int step, int steps);
  // Tells video memory which rows scroll, and where the text to read
  // stands: the interior of a bottom window that spans the screen's width
  // (the text area its program scrolls); without one, the text area is
  // left as the screen beneath had it.
  void NoteScrollArea();
  // The next key, held ones first (waiting for one when wait is set);
  // resizes are handled and keys dropped while the display is too small.
  std::optional<platform::KeyCode> NextKey(bool wait);
  // False for a resize (handled here) and for a key dropped while the display is too small.
  bool Passes(platform::KeyCode key);
  // Takes the keys typed so far into heldKeys_.
  void HoldTypedKeys();
  platform::KeyCode Checked(platform::KeyCode key);
  void HandleResize();
  void FitScreen(int rows);
  void StretchBottomWindow(int oldRows);
  void ShowTooSmall(int rows, int columns);
  void LeaveTooSmall();

  platform::Console& console_;
  int screenRows_ = 25;
  int screenColumns_ = 80;
  int videoMode_ = 3;
  int herculesKind_ = 0;
  std::uint8_t textAttr_ = 0x07;
  std::vector<std::unique_ptr<Window>> windows_;  // all windows made
  std::vector<WindowHandle> shown_;  // the stack, bottom first
  int rowsKeptFromReading_ = 0;

  std::deque<platform::KeyCode> heldKeys_;  // typed, taken from the console, not yet delivered
  bool following_ = false;  // FollowDisplaySize was called
  int minRows_ = 0;
  std::string smallNotice_;
  std::function<void()> onResize_;
  std::unique_ptr<platform::VideoMemory> hidden_;  // the screen while the display is too small
};

}  // namespace toolkit
