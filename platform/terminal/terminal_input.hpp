// The keys of a terminal: its input read through a poll beside the signal
// module's wake-up pipe, decoded into the PC's key codes and queued, a
// resize queued before every key and a hang-up as Esc from then on. Every
// console on a terminal (cells or pixels) reads its keys through one.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/pc/clock.hpp"
#include "platform/pc/key_codes.hpp"
#include "platform/terminal/key_decoder.hpp"

namespace platform {

// The terminal the keys come from: standard input when it is a terminal,
// else the controlling terminal (/dev/tty, open for the rest of the
// process, when standard input carries data); -1 when there is none.
int KeyboardDescriptor();

class TerminalInput {
 public:
  // Keys from fd (a terminal); oneByteAtATime: input is read a byte at a
  // time and only while no key waits, so what is not taken stays for the
  // next program.
  TerminalInput(int fd, std::vector<KeyString> keys, const Charset& charset, bool oneByteAtATime);

  // Reads what input there is within timeoutMs (-1: no limit), or until
  // otherFd (-1: none) is readable; false when otherFd became readable.
  // haveKeys: keys are queued already. A hang-up raises SIGHUP.
  bool Read(int timeoutMs, int otherFd, bool haveKeys, Clock& clock);
  // Queues the decoded keys after Tick; a resize first where one is due.
  void Queue(std::deque<KeyCode>& keys, bool resize, Clock& clock);
  // timeoutMs capped by the moment a cut-off sequence is settled.
  int PollTimeout(int timeoutMs, Clock& clock) const;
  // Throws away what was typed and not yet queued (the terminal's own queue too).
  void Drop();
  bool HungUp() const { return hungUp_; }
  int Fd() const { return fd_; }

 private:
  int fd_;
  KeyDecoder decoder_;
  bool oneByteAtATime_;
  bool hungUp_ = false;
};

}  // namespace platform
