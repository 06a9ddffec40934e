// The request is the terminal console's own (RequestGrowth): a terminal
// that honours it has resized within kGrowWaitMilliseconds, and one that
// only claims to have grown is measured by its picture. The size is the
// intro's screen (screen_options.hpp).
#include "hosts/intro_terminal_fit.hpp"

#include <unistd.h>

#include <string>

#include "hosts/screen_options.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_modes.hpp"

namespace hosts {

std::optional<TerminalFit> IntroTerminalFit() {
  TerminalFit fit;
  fit.neededRows = kIntroScreen.rows;
  fit.neededColumns = kIntroScreen.columns;
  platform::TerminalSizeReading size;
  // A size not set yet is waited for; still unknown, it is 0 x 0: too small.
  if (!platform::AwaitTerminalSize(STDOUT_FILENO, size) && !isatty(STDOUT_FILENO)) return std::nullopt;
  fit.rows = size.rows;
  fit.columns = size.columns;
  if (fit.Fits()) return fit;
  platform::TerminalCapabilities caps;
  std::string error;
  if (!platform::LoadTerminalCapabilities(nullptr, caps, error)) return fit;
  platform::TerminalSizeReading grown;
  if (!platform::RequestGrowth(STDOUT_FILENO, caps, fit.neededRows, fit.neededColumns, size, grown)) return fit;
  fit.rows = grown.rows;
  fit.columns = grown.columns;
  return fit;
}

}  // namespace hosts
