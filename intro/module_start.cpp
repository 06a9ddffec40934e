// Testing the menu module before the hand-over.
#include "intro/module_start.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "intro/file_lookup.hpp"
#include "platform/fd_io.hpp"

namespace intro {

namespace {
constexpr size_t kHeaderBytes = 64;
constexpr std::uint16_t kElfExecutable = 2, kElfShared = 3;

std::uint16_t Read16(std::string_view bytes, size_t at, bool bigEndian) {
  const auto lo = static_cast<std::uint8_t>(bytes[at]);
  const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
  return bigEndian ? static_cast<std::uint16_t>((lo << 8) | hi) : static_cast<std::uint16_t>((hi << 8) | lo);
}

std::string ReadHeader(int fd) {
  char buffer[kHeaderBytes];
  const ssize_t n = platform::ReadFully(fd, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// Memory that does not suffice for opening the module does not suffice for running it.
ErrorNumber OpenError(int error) {
  const ErrorNumber number = OpenErrorNumber(error);
  return number == ErrorNumber::OutOfMemory ? ErrorNumber::ModuleTooLarge : number;
}
}  // namespace

std::optional<ElfMachine> ReadElfMachine(std::string_view header) {
  if (header.size() < 20 || header.substr(0, 4) != "\x7F" "ELF") return std::nullopt;
  ElfMachine m;
  m.elfClass = static_cast<std::uint8_t>(header[4]);
  m.byteOrder = static_cast<std::uint8_t>(header[5]);
  m.machine = Read16(header, 18, m.byteOrder == 2);
  return m;
}

std::optional<ElfMachine> OwnMachine() {
  const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const std::string header = ReadHeader(fd);
  close(fd);
  return ReadElfMachine(header);
}

std::optional<ErrorNumber> ModuleKindError(std::string_view header, bool executable,
                                           const std::optional<ElfMachine>& own) {
  const std::optional<ErrorNumber> usable =
      executable ? std::nullopt : std::optional<ErrorNumber>(ErrorNumber::NotAModule);
  if (header.substr(0, 2) == "#!") return usable;
  const auto machine = ReadElfMachine(header);
  if (!machine) return ErrorNumber::NotAModule;
  const std::uint16_t type = Read16(header, 16, machine->byteOrder == 2);
  if (type != kElfExecutable && type != kElfShared) return ErrorNumber::NotAModule;
  if (own && *machine != *own) return ErrorNumber::OtherMachine;
  return usable;
}

ErrorNumber ExecErrorNumber(int error) {
  switch (error) {
    case ENOMEM:
    case E2BIG: return ErrorNumber::ModuleTooLarge;
    case EMFILE:
    case ENFILE: return ErrorNumber::TooManyFiles;
    case ETXTBSY: return ErrorNumber::AccessDenied;
    default: return ErrorNumber::NotAModule;  // ENOEXEC, EACCES, a missing interpreter, ...
  }
}

void StartModule(TextScreen& screen, const std::string& directory, std::string_view name) {
  const std::string found = FindInDirectory(directory, name);
  // Run it as a path, never through a PATH search.
  const std::string path = found.find('/') == std::string::npos ? "./" + found : found;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) screen.StopWithError(OpenError(errno));
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const std::string header = regular ? ReadHeader(fd) : std::string();
  close(fd);
  if (!regular) screen.StopWithError(S_ISDIR(info.st_mode) ? ErrorNumber::AccessDenied : ErrorNumber::NotAModule);
  const bool executable = access(path.c_str(), X_OK) == 0;
  if (const auto error = ModuleKindError(header, executable, OwnMachine())) screen.StopWithError(*error);
  screen.HandOver(path);
}

}  // namespace intro
