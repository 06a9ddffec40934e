// Testing the menu module before the hand-over, and reporting why it cannot
// be started.
#include "intro/module_start.hpp"

#include <unistd.h>

#include <cerrno>

#include "intro/error_explanation.hpp"
#include "intro/file_lookup.hpp"
#include "platform/text/dos_files.hpp"

namespace intro {

namespace {

// Memory that does not suffice for opening the module does not suffice for running it.
ErrorNumber OpenError(int error) {
  const ErrorNumber number = OpenErrorNumber(error);
  return number == ErrorNumber::OutOfMemory ? ErrorNumber::ModuleTooLarge : number;
}

// The interpreter named by a "#!" line: its first word.
std::string_view Interpreter(std::string_view header) {
  // Needs a header of at least two characters, which the "#!" test in ExecFailureExplanation
  // ensures. Without a newline the count is still huge, so the rest of the header is taken. "#!
  // /bin/sh -e" gives "/bin/sh".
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
    case ModuleProblem::DosProgram: return name + " is een programma voor DOS; dat draait niet op deze computer";
  }
  // Reached only with a value that is none of the enumerators.
  return name + " is geen programma";
}

// The tests of the file at path, before it is started.
void TestModule(TextScreen& screen, const std::string& directory, const std::string& path, std::string& header) {
  // A FIFO under the name cannot hold the intro up: it is no regular file, so no module.
  const platform::ProgramFile file = platform::ReadProgramFile(path);
  if (file.openError != 0) {
    screen.StopWithError(OpenError(file.openError), OpenFailureExplanation(path, directory, file.openError));
  }
  // Handed out before the remaining tests, because StartModule needs it again to explain a failed
  // start.
  header = file.header;
  // A directory can be opened for reading, so it gets this far without an open error. It has to be
  // tested before the regular-file test, which would report it as 206 instead of 75. EISDIR stands
  // in for the errno value that no call has set.
  if (file.directory) {
    screen.StopWithError(ErrorNumber::AccessDenied, ReadFailureExplanation(path, EISDIR));
  }
  if (!file.regular) {
    screen.StopWithError(ErrorNumber::NotAModule, platform::Printable(platform::NamePart(path)) + " is geen gewoon bestand");
  }
  // Asks only about the permission to execute; a file that passes can still fail in the starter,
  // and StartModule reports that.
  const bool executable = access(path.c_str(), X_OK) == 0;
  if (const auto problem = FindModuleProblem(header, executable, platform::OwnMachine())) {
    screen.StopWithError(ProblemNumber(*problem), ProblemExplanation(*problem, path));
  }
}
}  // namespace

std::optional<ModuleProblem> FindModuleProblem(std::string_view header, bool executable,
                                               const std::optional<platform::ElfMachine>& own) {
  // The kind is judged before the permission, so a DOS program that also lacks the execute
  // permission is reported as DosProgram (205) and not as NotExecutable (206).
  switch (platform::KindOfProgram(header, own)) {
    case platform::ProgramKind::OtherMachine: return ModuleProblem::OtherMachine;
    case platform::ProgramKind::DosProgram: return ModuleProblem::DosProgram;
    case platform::ProgramKind::NotAProgram: return ModuleProblem::NotAProgram;
    case platform::ProgramKind::Script:
    case platform::ProgramKind::Program: break;
  }
  if (!executable) return ModuleProblem::NotExecutable;
  return std::nullopt;
}

ErrorNumber ProblemNumber(ModuleProblem problem) {
  const bool otherMachine = problem == ModuleProblem::OtherMachine || problem == ModuleProblem::DosProgram;
  return otherMachine ? ErrorNumber::OtherMachine : ErrorNumber::NotAModule;
}

ErrorNumber ExecErrorNumber(int error) {
  switch (error) {
    case ENOMEM:
    case E2BIG: return ErrorNumber::ModuleTooLarge;
    case EMFILE:
    case ENFILE: return ErrorNumber::TooManyFiles;
    // The file is open for writing elsewhere, which counts as refused access.
    case ETXTBSY: return ErrorNumber::AccessDenied;
    default: return ErrorNumber::NotAModule;  // ENOEXEC, EACCES, a missing interpreter, ...
  }
}

std::string ExecFailureExplanation(const std::string& path, std::string_view header, int error) {
  std::string text = platform::Printable(platform::NamePart(path)) + " kan niet gestart worden: ";
  // TestModule has just opened the file itself, so ENOENT from the start normally means that
  // something the file names is missing: the interpreter of a "#!" line, or the loader of an ELF
  // program. Other errors are explained by their errno text.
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
  // Returns only when the file passed every test; otherwise StopWithError has already thrown.
  TestModule(screen, directory, path, header);
  // Has to come before the start, since after a successful execv nothing of the intro runs that
  // could show the cursor or present the last picture.
  screen.ReadyForHandOver();
  // A return means that the start failed, so the error report follows without a test. It also
  // throws, which keeps the promise of [[noreturn]].
  const int error = starter.Start(path);
  screen.StopWithError(ExecErrorNumber(error), ExecFailureExplanation(path, header, error));
}

}  // namespace intro
