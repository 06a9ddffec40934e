// The PC as the programs see it: video memory, the keyboard queue, the bell,
// the clock and the display kind, written once over a small backend per
// display (the terminal's, a window's, a page's, the headless one of the
// tests), as one core sits over thin adapters.
//
// The one policy every program relies on lives here:
// - keys already typed are carried out before anything is shown, so a burst
//   of keys shows only the screen that stands after it;
// - a present comes before every wait, and a display shows video memory as
//   it stood at the last present: whatever it draws by itself meanwhile
//   (blink, the cursor, a repaint it was asked for) comes from that;
// - a wait ends at a key, at readable input, at its timeout, or at the
//   picture's next change of its own, which is drawn before waiting on;
// - the clock's sleeps keep the display alive (its input read, its picture
//   going on), and Release shows nothing more: a wait for a key then gives Esc.
// A display that ends the program itself (a window closed, Ctrl-C where it
// stops the program at once, a terminating signal) gives itself back and
// throws DisplayEnded.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/pc/clock.hpp"
#include "platform/pc/display_ended.hpp"
#include "platform/pc/key_codes.hpp"
#include "platform/pc/video_memory.hpp"

namespace platform {

class Console {
 public:
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The cells the program writes to.
  VideoMemory& Video() { return video_; }
  const VideoMemory& Video() const { return video_; }
  // Shows video memory as it stands now (a present point).
  void Present();

  // Tells whether a key is queued (the key stays queued); presents first
  // unless one already is.
  bool KeyWaiting();
  // Takes a queued key without waiting; nothing when the queue is empty.
  std::optional<KeyCode> TakeKey();
  // Waits for a key and takes it; presents first unless a key is queued.
  KeyCode WaitKey();
  // Presents, then waits until a key is queued, otherFd (-1: none) is
  // readable or hung up, or timeoutMs passed (-1: no limit). True when a key
  // is queued (it stays queued), so a long read can listen to the keyboard.
  bool WaitInput(int otherFd, int timeoutMs);
  // Throws away every key typed so far, a lone Esc or a cut-off sequence
  // still waiting for its delay included (a resize stays: it is no key typed).
  void DiscardKeys();

  // Sounds the bell.
  void Bell() { Ring(); }
  // Names what the program shows now (a file's name, in UTF-8; empty:
  // nothing in particular), for a display that names it beside the
  // program (a window's title).
  void NameShown(std::string_view name) { ShowName(name); }
  // True on a monochrome display (NO_COLOR set and not empty, or fewer than 8 colours).
  bool Monochrome() const { return monochrome_; }
  // The display's clock; its sleeps keep the display alive.
  Clock& Time() { return clock_; }

  // The size of the display the video memory is shown on.
  int DisplayRows() const { return ShownSize().rows; }
  int DisplayColumns() const { return ShownSize().columns; }
  // Asks the display to grow to at least rows x columns; true when it now is.
  bool RequestSize(int rows, int columns) { return Fit(rows, columns); }

  // Gives the display back (terminal modes, alternate screen, the window);
  // idempotent. Nothing is shown after it.
  void Release();
  // Gives the display to another program for a while (another program run
  // from this one, a stop by job control): its own modes and screen, with
  // what the program showed left as it stands. Resume takes it again and
  // repaints everything at the next present. Both are idempotent.
  void Suspend();
  void Resume();

  // Lends the console to one program of several that run on it in turn
  // (session/lent_console.hpp): until TakeBack, Release only presents (the
  // display stays for the next program) and Suspend and Resume do nothing,
  // as there is no other program to give it to. Lends nest.
  void Lend() { ++lent_; }
  void TakeBack() { --lent_; }

 protected:
  struct Size {
    int rows, columns;
  };
  // How a display shows its waits: only the screen after a burst of keys
  // (every real display), or at every wait, keys queued or not (the
  // headless console, so a test sees what stood while each command waited).
  enum class Showing { AfterTypedKeys, AtEveryWait };

  Console(int rows, int columns, bool monochrome, Showing showing = Showing::AfterTypedKeys);

  // --- The backend ---
  // The display's own clock (real, a page's, or a test's virtual one).
  virtual Clock& BaseClock() = 0;
  // Shows presented (video memory at this present point), or what of it changed.
  virtual void Show(const VideoMemory& presented) = 0;
  // Queues (Keys()) the input that has arrived, without waiting; acts on
  // what the display noted meanwhile (signals, a window's own keys).
  virtual void TakeInput() = 0;
  // Waits up to ms (-1: no limit, 0: only a look) for input to arrive, or
  // otherFd (-1: none) to be readable or hung up; false when otherFd ended
  // it. It may return sooner.
  virtual bool WaitForInput(int ms, int otherFd) = 0;
  // Milliseconds until the picture changes by itself (blink, the cursor);
  // -1: it does not.
  virtual int NextSelfChangeMs() { return -1; }
  // Draws the picture's own changes since the last present, from Presented().
  virtual void Refresh() {}
  // Lets ms pass with the display kept alive (the default: waits that end
  // at input or at the picture's changes, which are drawn). A display that
  // needs nothing meanwhile just sleeps.
  virtual void PassTime(std::uint64_t ms);
  // Throws away what the display holds of input not yet queued.
  virtual void DropInput() {}
  virtual void Ring() = 0;
  // NameShown's work; the default: a display that names nothing.
  virtual void ShowName(std::string_view) {}
  virtual Size ShownSize() const { return {video_.Rows(), video_.Columns()}; }
  // RequestSize's work; the default: a display of fixed size.
  virtual bool Fit(int rows, int columns);
  // Release's work; false when the display stays in use after it (the
  // headless console, on which a test runs one program after another).
  virtual bool GiveBack() { return true; }
  // Suspend's and Resume's.
  virtual void SuspendDisplay() {}
  virtual void ResumeDisplay() {}

  // --- For the backend ---
  std::deque<KeyCode>& Keys() { return keys_; }
  const std::deque<KeyCode>& Keys() const { return keys_; }
  const VideoMemory& Presented() const { return shown_; }
  // True once the display was given back for good: nothing is shown after it.
  bool Released() const { return released_; }
  // How the program is being ended by the display, once it is.
  const std::optional<DisplayEnded>& Ending() const { return ending_; }
  // Ends the program from the display: the display given back, then the end
  // thrown to the host that opened it.
  [[noreturn]] void EndProgram(DisplayEnded ended);

 private:
  // The console's clock: the display's, with sleeps that keep it alive.
  class KeepAliveClock final : public Clock {
   public:
    explicit KeepAliveClock(Console& console) : console_(console) {}
    std::uint64_t Milliseconds() override { return console_.BaseClock().Milliseconds(); }
    double SecondsSinceMidnight() override { return console_.BaseClock().SecondsSinceMidnight(); }
    void SleepMilliseconds(std::uint64_t ms) override { console_.PassTime(ms); }

   private:
    Console& console_;
  };

  // One wait: up to ms (-1: no limit) or the picture's next change of its
  // own, then the input taken and the picture's changes drawn; false when
  // otherFd ended it.
  bool Wait(int ms, int otherFd);
  KeyCode Pop();
  std::uint64_t Now() { return BaseClock().Milliseconds(); }

  VideoMemory video_;
  VideoMemory shown_;  // what was presented last
  bool monochrome_;
  Showing showing_;
  KeepAliveClock clock_{*this};
  std::deque<KeyCode> keys_;
  bool released_ = false;
  int lent_ = 0;
  std::optional<DisplayEnded> ending_;
};

}  // namespace platform
