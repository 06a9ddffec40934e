// The request is the terminal console's own (GrowRequestBytes); a terminal
// that honours it has resized within kGrowWaitMilliseconds. The size is the
// intro's screen (screen_options.hpp).
#include "hosts/intro_terminal_fit.hpp"

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "hosts/screen_options.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_modes.hpp"

namespace hosts {

std::optional<TerminalFit> IntroTerminalFit() {
  TerminalFit fit;
  fit.neededRows = kIntroScreen.rows;
  fit.neededColumns = kIntroScreen.columns;
  if (!platform::TerminalSize(STDOUT_FILENO, fit.rows, fit.columns)) return std::nullopt;
  if (fit.Fits()) return fit;
  platform::TerminalCapabilities caps;
  std::string error;
  if (!platform::LoadTerminalCapabilities(nullptr, caps, error)) return fit;
  const std::string request =
      platform::GrowRequestBytes(caps, fit.neededRows, fit.neededColumns, fit.rows, fit.columns);
  if (request.empty() || !platform::WriteFully(STDOUT_FILENO, request.data(), request.size())) return fit;
  std::this_thread::sleep_for(std::chrono::milliseconds(platform::kGrowWaitMilliseconds));
  platform::TerminalSize(STDOUT_FILENO, fit.rows, fit.columns);
  return fit;
}

}  // namespace hosts
