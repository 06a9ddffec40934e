// The PC as the programs see it: video memory, the keyboard queue, the bell,
// the clock and the display kind. The terminal console shows it on a real
// terminal; the headless console lets tests script keys and read the cells.
#pragma once

#include <optional>

#include "platform/pc/clock.hpp"
#include "platform/pc/key_codes.hpp"
#include "platform/pc/video_memory.hpp"

namespace platform {

class Console {
 public:
  virtual ~Console() = default;

  // The cells the program writes to.
  virtual VideoMemory& Video() = 0;
  // Copies what changed in video memory to the display (a present point).
  virtual void Present() = 0;

  // Tells whether a key is queued (the key stays queued); presents first
  // unless one already is (see WaitKey).
  virtual bool KeyWaiting() = 0;
  // Takes a queued key without waiting; nothing when the queue is empty.
  virtual std::optional<KeyCode> TakeKey() = 0;
  // Waits for a key and takes it. Presents first unless a key is already
  // queued: a burst of keys is carried out and only the screen that stands
  // after it is shown (a console may present anyway, as the headless one does).
  virtual KeyCode WaitKey() = 0;
  // Presents, then waits until a key is queued, otherFd (-1: none) is
  // readable or hung up, or timeoutMs passed (-1: no limit). True when a key
  // is queued (it stays queued), so a long read can listen to the keyboard.
  virtual bool WaitInput(int otherFd, int timeoutMs) = 0;
  // Throws away every key typed so far, a lone Esc or a cut-off sequence
  // still waiting for its delay included.
  virtual void DiscardKeys() = 0;

  // Sounds the bell.
  virtual void Bell() = 0;
  // True on a monochrome display (NO_COLOR set and not empty, or fewer than 8 colours).
  virtual bool Monochrome() const = 0;
  virtual Clock& Time() = 0;

  // The size of the display the video memory is shown on.
  virtual int DisplayRows() const = 0;
  virtual int DisplayColumns() const = 0;
  // Asks the display to grow to at least rows x columns; true when it now is.
  virtual bool RequestSize(int rows, int columns) = 0;

  // Gives the display back (terminal modes, alternate screen); idempotent.
  // Nothing is shown after it.
  virtual void Release() = 0;

  // Gives the display to another program for a while (another program run
  // from this one, a stop by job control): the terminal's own modes and
  // screen, with what the program showed left as it stands. Resume takes it
  // again and repaints everything at the next present. Both are idempotent.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace platform
