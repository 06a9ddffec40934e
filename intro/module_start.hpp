// Starting the disk's menu module in the intro's place. The module is any
// executable file: an ELF program for this machine or a "#!" script. It is
// found in the directory without regard to case and opened to test it; then
// the module starter runs it. Failures found before and at the start are
// reported alike, on the intro's screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "intro/error_report.hpp"
#include "intro/module_starter.hpp"
#include "intro/text_screen.hpp"
#include "platform/system/program_kind.hpp"

namespace intro {

// Why a file is no module.
enum class ModuleProblem {
  NotExecutable,  // a script or program without permission to execute it
  NotAProgram,    // neither a "#!" script nor an ELF program
  OtherMachine,   // an ELF program for another machine
  DosProgram,     // a DOS (or Windows) program: for another machine as well
};

// Nothing when the opened file, with this header and permission to execute,
// is a module for the machine own; else why not.
std::optional<ModuleProblem> FindModuleProblem(std::string_view header, bool executable,
                                               const std::optional<platform::ElfMachine>& own);
// 205 for a program of another machine (a DOS one too), else 206.
ErrorNumber ProblemNumber(ModuleProblem problem);

// The error number for an execv that failed with errno value error.
ErrorNumber ExecErrorNumber(int error);
// The explanation of an execv of path, whose file starts with header, that
// failed with error; names the interpreter of a "#!" line that does not exist.
std::string ExecFailureExplanation(const std::string& path, std::string_view header, int error);

// Finds name in directory, opens and tests it, and ends the program with the
// hand-over to it through starter, or with the error report: 53, 75, 76, 67,
// 258, 206 or 205, before the start or when the start fails.
[[noreturn]] void StartModule(TextScreen& screen, const std::string& directory, std::string_view name,
                              ModuleStarter& starter);

}  // namespace intro
