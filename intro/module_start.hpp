// Starting the disk's menu module in the intro's place. The module is any
// executable file: an ELF program for this machine or a "#!" script. It is
// found in the directory without regard to case and opened to test it; the
// actual execution (after the terminal is given back) is left to main, which
// receives the module's path in the program's outcome.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "intro/error_report.hpp"
#include "intro/text_screen.hpp"

namespace intro {

// The class, byte order and machine fields of an ELF header.
struct ElfMachine {
  std::uint8_t elfClass = 0;
  std::uint8_t byteOrder = 0;
  std::uint16_t machine = 0;
  friend bool operator==(const ElfMachine&, const ElfMachine&) = default;
};

// The machine fields of an ELF file header, when header is one.
std::optional<ElfMachine> ReadElfMachine(std::string_view header);
// The machine this program runs on (from its own executable).
std::optional<ElfMachine> OwnMachine();

// Nothing when the opened file, with this header and permission to execute,
// is a module for the machine own; else 206 (not a module) or 205 (another machine).
std::optional<ErrorNumber> ModuleKindError(std::string_view header, bool executable,
                                           const std::optional<ElfMachine>& own);

// The error number for an execv that failed with errno value error.
ErrorNumber ExecErrorNumber(int error);

// Finds name in directory, opens and tests it, and ends the program with the
// hand-over to it, or with the error report: 53, 75, 76, 67, 258, 206 or 205.
[[noreturn]] void StartModule(TextScreen& screen, const std::string& directory, std::string_view name);

}  // namespace intro
