// What both terminal consoles (the screen's and the plain lines') read
// keys from and how: the terminal that types them (standard input, or the
// controlling terminal when standard input carries data), and one read of
// its bytes into the key decoder through a poll beside the signal module's
// wake-up pipe and a descriptor the program waits on; a terminal that hung
// up ends the program as SIGHUP does.
#pragma once

#include <cstdint>

#include "platform/terminal/key_decoder.hpp"

namespace platform {

// Standard input when it is a terminal, else the controlling terminal
// (/dev/tty, open for the rest of the process); -1 when there is none.
int KeyboardDescriptor();

struct TerminalRead {
  int fd;                // the terminal's input
  bool readMore = true;  // false: its bytes stay unread for now
  bool oneByte = false;  // a byte at a time, so what is not taken stays for the next program
};

// Reads what input there is within timeoutMs (-1: no limit) into decoder,
// or until otherFd (-1: none) is readable; false when otherFd became
// readable. hungUp is set (and SIGHUP raised) when the terminal hung up.
bool ReadTerminalInput(const TerminalRead& read, KeyDecoder& decoder, std::uint64_t nowMs, int timeoutMs,
                       int otherFd, bool& hungUp);

}  // namespace platform
