// The ELF header's fields, the kinds of programs, and the read of a program
// file's start.
#include "platform/system/program_kind.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/fd_io.hpp"
#include "platform/system/own_executable.hpp"

namespace platform {

namespace {

// Classifies a program file by its first bytes. ReadProgramFile takes the header from a path, and
// KindOfProgram judges such a header by its opening mark, then by its ELF fields. The machine it
// compares with is passed in, as OwnMachine reads it from the running executable; without one the
// comparison is skipped.
constexpr std::uint16_t kElfExecutable = 2, kElfShared = 3;
constexpr std::size_t kElfClass = 4, kElfByteOrder = 5, kElfType = 16, kElfMachineField = 18;
constexpr std::uint8_t kBigEndian = 2;

std::uint16_t Read16(std::string_view bytes, std::size_t at, bool bigEndian) {
  const auto lo = static_cast<std::uint8_t>(bytes[at]);
  const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
  // The bytes 3E 00 give 0x003E in little-endian order and 0x3E00 in big-endian order. Neither
  // index is checked, so the caller must know that both bytes exist.
  return bigEndian ? static_cast<std::uint16_t>((lo << 8) | hi) : static_cast<std::uint16_t>((hi << 8) | lo);
}

// The first kProgramHeaderBytes (or fewer) of the open file fd; empty when none can be read.
std::string ReadProgramHeader(int fd) {
  char buffer[kProgramHeaderBytes];
  const ssize_t n = ReadFully(fd, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::optional<ElfMachine> ReadElfMachine(std::string_view header) {
  // Twenty bytes just cover the machine field at 18 and 19, which also keeps the type read in
  // KindOfProgram in range. The literal is split because the hex escape would otherwise take the E
  // as another digit.
  if (header.size() < 20 || header.substr(0, 4) != "\x7F" "ELF") return std::nullopt;
  ElfMachine m;
  m.elfClass = static_cast<std::uint8_t>(header[kElfClass]);
  m.byteOrder = static_cast<std::uint8_t>(header[kElfByteOrder]);
  m.machine = Read16(header, kElfMachineField, m.byteOrder == kBigEndian);
  return m;
}

std::optional<ElfMachine> OwnMachine() {
  const int fd = open(kOwnExecutable, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const std::string header = ReadProgramHeader(fd);
  close(fd);
  return ReadElfMachine(header);
}

ProgramKind KindOfProgram(std::string_view header, const std::optional<ElfMachine>& own) {
  if (header.substr(0, 2) == "#!") return ProgramKind::Script;
  if (header.substr(0, 2) == "MZ") return ProgramKind::DosProgram;
  const auto machine = ReadElfMachine(header);
  if (!machine) return ProgramKind::NotAProgram;
  const std::uint16_t type = Read16(header, kElfType, machine->byteOrder == kBigEndian);
  if (type != kElfExecutable && type != kElfShared) return ProgramKind::NotAProgram;
  if (own && *machine != *own) return ProgramKind::OtherMachine;
  return ProgramKind::Program;
}

bool IsProgramOfThisMachine(std::string_view header, const std::optional<ElfMachine>& own) {
  const ProgramKind kind = KindOfProgram(header, own);
  return kind == ProgramKind::Script || kind == ProgramKind::Program;
}

ProgramFile ReadProgramFile(const std::string& path) {
  ProgramFile file;
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang before its type could be
  // checked.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.openError = errno;
    return file;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0) {
    file.regular = S_ISREG(info.st_mode);
    file.directory = S_ISDIR(info.st_mode);
  }
  // For anything but a regular file the header stays empty, and no read can wait on a device or a
  // pipe.
  if (file.regular) file.header = ReadProgramHeader(fd);
  close(fd);
  return file;
}

}  // namespace platform
