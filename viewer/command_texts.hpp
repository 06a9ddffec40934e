// The fixed texts of the viewer's commands: search, go to line, bookmarks and
// printing (prompts, progress messages and notices).
#pragma once

#include <string_view>

namespace viewer {

constexpr std::string_view kSearchPrompt = "Zoek: ";
constexpr std::string_view kCaseQuestion = "Zowel hoofd- als kleine letters?";
constexpr std::string_view kSearching = "Bezig met zoeken...";
constexpr std::string_view kTextNotFound = "Tekst niet gevonden";

constexpr std::string_view kGoToLinePrompt = "Ga naar regel: ";

// "Halte " + digit + " niet geplaatst"
constexpr std::string_view kBookmarkPrefix = "Halte ";
constexpr std::string_view kBookmarkNotPlaced = " niet geplaatst";

constexpr std::string_view kPrintFromPrompt = "Afdrukken vanaf regel: ";
constexpr std::string_view kPrintToPrompt = "Afdrukken tot regel: ";
constexpr std::string_view kPrinting = "Bezig met afdrukken...";
constexpr std::string_view kPrinterError = "FOUT tijdens schrijven naar de printer";

}  // namespace viewer
