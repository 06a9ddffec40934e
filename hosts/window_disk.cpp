// The wiring of the disk's window: launcher, session and window console.
#include "hosts/window_disk.hpp"

#include <unistd.h>

#include <cstdio>

#include "hosts/display_end.hpp"
#include "hosts/window_display.hpp"
#include "launcher/launch.hpp"
#include "platform/system/error_capture.hpp"
#include "platform/text/dos_files.hpp"
#include "session/disk_session.hpp"

namespace hosts {

namespace {

// The disk's name for the title: the last part of its path.
std::string DiskName(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return platform::NamePart(path);
}

// The launch; when standard error is no terminal, what is written there is
// kept meanwhile and written at the end, and a disk that could not be read
// is also told (Tell: in a message box where no terminal is anywhere).
int LaunchInWindow(const std::string& path, session::DiskSession& session) {
  if (isatty(STDERR_FILENO)) return launcher::Launch(path, session);
  std::string said;
  int exitCode = 0;
  {
    platform::StandardErrorCapture errors;
    exitCode = launcher::Launch(path, session);
    said = errors.Text();
  }
  std::fputs(said.c_str(), stderr);
  if (exitCode != 0 && !session.Started() && said.starts_with("qel: ")) {
    Tell("qel", said.substr(5, said.find('\n') - 5), false);
  }
  return exitCode;
}

}  // namespace

platform::ProgramOutcome RunDiskInWindow(const std::string& path, const std::string& menuProgram,
                                         const WindowRequest& request, platform::WindowOptions options, bool atMenu) {
  const std::string name = DiskName(path);
  options.title = "QEL " + name;
  std::unique_ptr<platform::WindowConsole> window;
  std::unique_ptr<platform::PixelConsole> inTerminal;
  std::unique_ptr<session::Display> display;
  if (request.inTerminal.empty()) {
    window = StartWindow(request, "qel", std::move(options));
    if (window) display = std::make_unique<WindowDisplay>(*window);
  } else {
    inTerminal = StartPixelTerminal(request, "qel");
    if (inTerminal) display = std::make_unique<PixelTerminalDisplay>(*inTerminal);
  }
  if (!display) return platform::Failure(kExitNoWindow, {});
  session::DiskSession session(*display, name, menuProgram);
  if (atMenu) session.StartAtMenu();
  try {
    platform::ProgramOutcome outcome;
    outcome.exitCode = LaunchInWindow(path, session);
    display->Screen().Release();
    return outcome;
  } catch (const platform::DisplayEnded& ended) {
    return EndedByDisplay(ended);
  }
}

}  // namespace hosts
