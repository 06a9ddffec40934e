// Testing the menu module before the hand-over, and reporting why it cannot
// be started.
#include "intro/module_start.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "intro/error_explanation.hpp"
#include "intro/file_lookup.hpp"
#include "platform/dos_files.hpp"
#include "platform/fd_io.hpp"

namespace intro {

namespace {
// Enough for an ELF header and for the "#!" line as the system reads it.
constexpr size_t kHeaderBytes = 256;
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

// The interpreter named by a "#!" line: its first word.
std::string_view Interpreter(std::string_view header) {
  std::string_view line = header.substr(2, header.find('\n') - 2);
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  return line.substr(0, line.find_first_of(" \t"));
}

std::string ProblemExplanation(ModuleProblem problem, const std::string& path) {
  const std::string name = platform::Printable(platform::NamePart(path));
  switch (problem) {
    case ModuleProblem::NotExecutable: return name + " mag niet gestart worden: het uitvoerrecht ontbreekt";
    case ModuleProblem::NotAProgram: return name + " is geen programma (geen ELF-programma en geen script met #!)";
    case ModuleProblem::OtherMachine: return name + " is een programma voor een ander soort computer";
  }
  return name + " is geen programma";
}

// The tests of the file at path, before it is started.
void TestModule(TextScreen& screen, const std::string& directory, const std::string& path, std::string& header) {
  // Not blocking while opening: a FIFO under the name cannot hold the intro
  // up (it is no regular file, so no module); a regular file reads as ever.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    screen.StopWithError(OpenError(error), OpenFailureExplanation(path, directory, error));
  }
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (regular) header = ReadHeader(fd);
  close(fd);
  if (S_ISDIR(info.st_mode)) {
    screen.StopWithError(ErrorNumber::AccessDenied, ReadFailureExplanation(path, EISDIR));
  }
  if (!regular) {
    screen.StopWithError(ErrorNumber::NotAModule, platform::Printable(platform::NamePart(path)) + " is geen gewoon bestand");
  }
  const bool executable = access(path.c_str(), X_OK) == 0;
  if (const auto problem = FindModuleProblem(header, executable, OwnMachine())) {
    screen.StopWithError(ProblemNumber(*problem), ProblemExplanation(*problem, path));
  }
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

std::optional<ModuleProblem> FindModuleProblem(std::string_view header, bool executable,
                                               const std::optional<ElfMachine>& own) {
  const std::optional<ModuleProblem> usable =
      executable ? std::nullopt : std::optional<ModuleProblem>(ModuleProblem::NotExecutable);
  if (header.substr(0, 2) == "#!") return usable;
  const auto machine = ReadElfMachine(header);
  if (!machine) return ModuleProblem::NotAProgram;
  const std::uint16_t type = Read16(header, 16, machine->byteOrder == 2);
  if (type != kElfExecutable && type != kElfShared) return ModuleProblem::NotAProgram;
  if (own && *machine != *own) return ModuleProblem::OtherMachine;
  return usable;
}

ErrorNumber ProblemNumber(ModuleProblem problem) {
  return problem == ModuleProblem::OtherMachine ? ErrorNumber::OtherMachine : ErrorNumber::NotAModule;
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

std::string ExecFailureExplanation(const std::string& path, std::string_view header, int error) {
  std::string text = platform::Printable(platform::NamePart(path)) + " kan niet gestart worden: ";
  if (error != ENOENT) return text + platform::ReasonText(error);
  if (header.substr(0, 2) != "#!") {
    return text + "de lader van gedeelde bibliotheken die het programma noemt, bestaat niet";
  }
  return text + "de interpreter " + platform::Printable(Interpreter(header)) + " bestaat niet";
}

void StartModule(TextScreen& screen, const std::string& directory, std::string_view name, ModuleStarter& starter) {
  const std::string found = FindInDirectory(directory, name);
  // Run it as a path, never through a PATH search.
  const std::string path = found.find('/') == std::string::npos ? "./" + found : found;
  std::string header;
  TestModule(screen, directory, path, header);
  screen.ReadyForHandOver();
  const int error = starter.Start(path);
  screen.StopWithError(ExecErrorNumber(error), ExecFailureExplanation(path, header, error));
}

}  // namespace intro
