// Start-up and the main sequence of the viewer. Start-up sets the toolkit's
// options, opens the framed main window over the saved screen and makes the
// help window, finds the file (asking for a name when needed), creates the
// line store with its private backing file and loads the file. The main
// sequence ends with ShutDown (shut_down.hpp), as every fatal error does; a
// fatal error then ends the run from wherever it is raised, and the run
// returns its outcome (the viewer never ends the process itself).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/pc/console.hpp"
#include "platform/system/program_outcome.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer {

// True when argument 1 is "-" and standard input is not a terminal: the
// text comes from standard input (and the keys from the terminal).
bool ReadsStandardInput(const std::vector<std::string>& args);

// The directory of the store's backing file: argument 2's directory part (or
// the directory it names; empty, the current directory, when it has no "/"),
// or without argument 2 the platform's TemporaryFolder ($TMPDIR, else /tmp).
std::string StoreDirectoryFor(const std::vector<std::string>& args);

// The store's page budget asked for in TAVREX_RAM_BYTES (bytes, for tests
// and benchmarks), or 0 (half the memory available) when it is unset or no
// number.
std::size_t RamBudgetFromEnvironment();

// The whole viewer on an opened console: StartUp, CommandLoop, ShutDown.
// args are FILE and TEMP-PATH as far as given; ramBudget the bytes for the
// store's pages (0: half the memory available); charset the set the texts
// are in (empty: the UTF-8 rule); startLine the line to show on the first
// text row once the file is loaded (0: the first). A write past the
// file-size limit fails meanwhile instead of ending the process (SIGXFSZ).
// Returns the outcome:
// exit code 0, or 1 and the fatal error's text; no exception leaves it.
platform::ProgramOutcome RunViewer(platform::Console& console, const std::vector<std::string>& args,
                                   std::size_t ramBudget = 0, const std::string& charset = {}, int startLine = 0);

// The start-up sequence (the usage text is the caller's, before any terminal
// handling); true when the file is loaded, false when the viewer ends at once
// with exit code 0 (Esc at the first file prompt). A fatal error ends the
// run from here (messages.hpp).
bool StartUp(ViewerState& state, const std::vector<std::string>& args);

}  // namespace viewer
