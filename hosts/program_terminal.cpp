// Which console a terminal program gets.
#include "hosts/program_terminal.hpp"

#include <cstdlib>

#include "platform/terminal/plain_console.hpp"
#include "platform/terminal/terminal_console.hpp"

namespace hosts {

// The value itself is not read: QEL_PLAIN=0 asks for plain lines too, while an empty value counts
// as unset.
bool PlainLinesWanted() {
  const char* value = std::getenv(kPlainVariable.data());
  return value != nullptr && *value != '\0';
}

// The last argument replaces a value already there, so an empty QEL_PLAIN becomes 1 as well.
void PassPlainLinesOn() { setenv(kPlainVariable.data(), "1", 1); }

std::unique_ptr<platform::Console> OpenProgramTerminal(const platform::TerminalOptions& options, bool plain,
                                                       std::string& error) {
  return plain ? platform::OpenPlainTerminal(options, error) : platform::OpenTerminal(options, error);
}

}  // namespace hosts
