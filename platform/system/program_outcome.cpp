// A main's end: the explanation is written whole and at once, so it stands
// below whatever the display left on the terminal.
#include "platform/system/program_outcome.hpp"

#include <unistd.h>

#include "platform/system/fd_io.hpp"
#include "platform/system/signal_relay.hpp"

namespace platform {

int ExitCodeAfter(const ProgramOutcome& outcome, std::string_view program) {
  if (!outcome.explanation.empty()) {
    std::string line = program.empty() ? std::string() : std::string(program) + ": ";
    line += outcome.explanation + "\n";
    (void)WriteFully(STDERR_FILENO, line.data(), line.size());
  }
  if (outcome.signal != 0) EndBySignal(outcome.signal);
  return outcome.exitCode;
}

}  // namespace platform
