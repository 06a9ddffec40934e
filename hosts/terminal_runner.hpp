// qel on a terminal: the disk's programs run as programs of their own in the
// launcher's private copy. The runner chooses the program the intro hands
// over to (the disk's own MAIN.TBC where it is a program of this machine,
// else qel-menu in its place), sees that the terminal is large enough for
// the intro and starts the intro (or the menu at once, on a disk without the
// intro's files or when asked to, qel --menu); a program that dies by a signal leaves the terminal's
// modes as qel found them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "hosts/intro_terminal_fit.hpp"
#include "hosts/program_places.hpp"
#include "launcher/launch.hpp"

namespace hosts {

class TerminalRunner final : public launcher::DiskRunner {
 public:
  // checkTerminal looks at qel's terminal for the intro; empty: the size is
  // not checked. atMenu: the disk starts at its menu, past the intro.
  TerminalRunner(const ProgramPlaces& places, std::function<std::optional<TerminalFit>()> checkTerminal,
                 bool atMenu = false)
      : places_(places), checkTerminal_(std::move(checkTerminal)), atMenu_(atMenu) {}
  int Run(launcher::PrivateFolder& folder, const std::string& disk, bool fromFolder) override;

 private:
  const ProgramPlaces& places_;
  std::function<std::optional<TerminalFit>()> checkTerminal_;
  bool atMenu_;
};

// Runs the disk at path on qel's terminal, its size checked for the intro
// (IntroTerminalFit) unless the programs write plain lines, which need no
// size; from its menu on when atMenu; qel's exit code (see launcher::Launch).
int LaunchOnTerminal(const std::string& path, const ProgramPlaces& places, bool atMenu = false, bool plain = false);

}  // namespace hosts
