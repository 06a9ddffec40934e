// What kind of program a file is, told from its first bytes: a "#!" script,
// an ELF program for this machine (an executable or a position-independent
// one), one for another machine, a DOS program, or no program at all. The intro
// tests the menu module by it, and qel whether a disk's MAIN.TBC may run:
// both read the file and judge it here, so they never disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Enough for an ELF header and for a "#!" line as the system reads it.
constexpr std::size_t kProgramHeaderBytes = 256;

// The class, byte order and machine fields of an ELF header.
struct ElfMachine {
  std::uint8_t elfClass = 0;
  std::uint8_t byteOrder = 0;
  std::uint16_t machine = 0;
  friend bool operator==(const ElfMachine&, const ElfMachine&) = default;
};

enum class ProgramKind {
  Script,        // starts with "#!"
  Program,       // an ELF executable of the machine asked about (any machine when that is unknown)
  OtherMachine,  // an ELF executable of another machine
  DosProgram,    // a DOS (or Windows) program, "MZ": one for another machine too
  NotAProgram,   // anything else: text, an object file, nothing
};

// The machine fields of an ELF file header, when header is one.
std::optional<ElfMachine> ReadElfMachine(std::string_view header);
// The machine this program runs on (from its own executable).
std::optional<ElfMachine> OwnMachine();
// The kind of program header starts, for the machine own.
ProgramKind KindOfProgram(std::string_view header, const std::optional<ElfMachine>& own);
// True when header starts a program this machine runs: a "#!" script, or an
// ELF program of the machine own. Where own is unknown an ELF program of any
// machine counts, and the start itself tells.
bool IsProgramOfThisMachine(std::string_view header, const std::optional<ElfMachine>& own);

// What opening a program file found.
struct ProgramFile {
  int openError = 0;       // the open's errno; 0 when it opened
  bool regular = false;    // a regular file
  bool directory = false;  // a folder
  std::string header;      // a regular file's first kProgramHeaderBytes (or fewer)
};
// Opens path without blocking (a FIFO under the name cannot hold the caller
// up) and reads the header when it is a regular file.
ProgramFile ReadProgramFile(const std::string& path);

}  // namespace platform
