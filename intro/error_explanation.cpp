// The explanation lines: the reasons of failed system calls in Dutch, and
// one sentence form per kind of failure.
#include "intro/error_explanation.hpp"

#include <unistd.h>

#include <cerrno>

#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

namespace intro {

namespace {
using platform::Printable;
using platform::ReasonText;

// Despite its name this adds no quotation marks: it cuts the path to its name part, since the
// callers that mention a directory pass it separately, and makes that printable.
std::string Quoted(const std::string& path) { return Printable(platform::NamePart(path)); }
}  // namespace

// Only exactly "." is looked up; any other directory, relative ones included, is shown as it was
// given.
std::string DirectoryText(const std::string& directory) {
  if (directory != ".") return Printable(directory);
  // The size includes the closing null, so a longer path makes getcwd fail, as a removed current
  // directory does; the general wording then stands in for the path.
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) == nullptr) return "de huidige map";
  return Printable(buffer);
}

// Here error is an errno value, not an ErrorNumber. ENOENT gets its own sentence; every other
// value goes through ReasonText.
std::string OpenFailureExplanation(const std::string& path, const std::string& directory, int error) {
  if (error == ENOENT) return "het bestand " + Quoted(path) + " ontbreekt in de map " + DirectoryText(directory);
  return Quoted(path) + " in de map " + DirectoryText(directory) + " kan niet geopend worden: " + ReasonText(error);
}

std::string ReadFailureExplanation(const std::string& path, int error) {
  return Quoted(path) + " kan niet gelezen worden: " + ReasonText(error);
}

// Only 1 takes the singular: found 1 and needed 5 give "bevat 1 regel; er zijn er 5 nodig", while
// 0 gives "0 regels".
std::string ShortFileExplanation(const std::string& path, int found, int needed) {
  return Quoted(path) + " bevat " + std::to_string(found) + (found == 1 ? " regel" : " regels") + "; er zijn er " +
         std::to_string(needed) + " nodig";
}

// The verb changes with the count too, so the whole phrase is chosen: "is er 1 regel", but "zijn
// er 3 regels".
std::string LineFeedFileExplanation(const std::string& path, int found, int needed) {
  return Quoted(path) + " eindigt zijn regels met LF alleen (zoals op Linux), niet met CR LF (zoals op DOS): zo " +
         (found == 1 ? "is er 1 regel" : "zijn er " + std::to_string(found) + " regels") + " te lezen, en er zijn er " +
         std::to_string(needed) + " nodig (unix2dos zet de regeleinden om)";
}

// Both pairs go columns first, then rows; four plain ints let a swapped pair compile unnoticed.
std::string DisplaySizeExplanation(int needColumns, int needRows, int haveColumns, int haveRows) {
  return "een scherm van " + std::to_string(needColumns) + " kolommen en " + std::to_string(needRows) +
         " regels is nodig (nu " + std::to_string(haveColumns) + " x " + std::to_string(haveRows) + ")";
}

std::string GenericExplanation(ErrorNumber number) {
  // Without a default label, compilers can warn when a new ErrorNumber has no sentence here.
  switch (number) {
    case ErrorNumber::IllegalCall: return "een positie buiten het scherm of een kleur buiten het bereik";
    case ErrorNumber::OutOfMemory: return "te weinig geheugen";
    case ErrorNumber::FileNotFound: return "een bestand ontbreekt";
    case ErrorNumber::DeviceIo: return "een bestand kan niet gelezen worden";
    case ErrorNumber::InputPastEnd: return "een bestand houdt op voordat al zijn regels gelezen zijn";
    case ErrorNumber::TooManyFiles: return "te veel bestanden tegelijk open";
    case ErrorNumber::AccessDenied: return "geen toegang tot een bestand";
    case ErrorNumber::PathNotFound: return "het pad naar een bestand bestaat niet";
    case ErrorNumber::OtherMachine: return "het menuprogramma is voor een ander soort computer";
    case ErrorNumber::NotAModule: return "het menuprogramma is geen programma dat hier kan draaien";
    case ErrorNumber::ModuleTooLarge: return "te weinig geheugen om het menuprogramma te starten";
  }
  // Reached by a number cast to ErrorNumber that matches no case above.
  return "onbekende fout";
}

}  // namespace intro
