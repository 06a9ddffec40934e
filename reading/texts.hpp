// The fixed texts of reading a text, for the viewer's notices and the text
// out's messages alike: what stops a text from being read, the notices after
// a load, and the names of texts read through a descriptor.
#pragma once

#include <string_view>

namespace reading {

// A text that cannot be read (the viewer's fatal errors keep these words).
constexpr std::string_view kFileNotFound = "Bestand niet gevonden";
constexpr std::string_view kIsDirectory = "Dat is een map, geen bestand";
constexpr std::string_view kOpenError = "FOUT tijdens openen van bestand";
constexpr std::string_view kReadError = "FOUT tijdens lezen van bestand";
// "-" while standard input is the terminal itself: there is no text to read.
constexpr std::string_view kInputIsTerminal = "De standaardinvoer is de terminal, geen tekst";
// A set that -c names and the system does not know.
constexpr std::string_view kUnknownCharset = "Onbekende tekenset";

// Notices after loading: the reading stopped (Esc, Ctrl-C), lines beyond
// 64000 left out, lines cut at 128 characters; the last may join either.
constexpr std::string_view kStoppedNotice = "Lezen afgebroken: het bestand is niet helemaal gelezen";
constexpr std::string_view kStoppedPrefix = "Lezen afgebroken, ";
constexpr std::string_view kLeftOutNotice = "Na 64000 regels gestopt, de rest is weggelaten";
constexpr std::string_view kLeftOutPrefix = "Na 64000 regels gestopt, ";
constexpr std::string_view kLineCut = " regel ingekort tot 128 tekens";
constexpr std::string_view kLinesCut = " regels ingekort tot 128 tekens";
constexpr std::string_view kCut = " ingekort tot 128 tekens";

// The name shown for a text read through a descriptor without a name of its own.
constexpr std::string_view kPipeName = "(pijp)";
constexpr std::string_view kSocketName = "(socket)";
constexpr std::string_view kStreamName = "(stroom)";

}  // namespace reading
