// The menu's fixed texts (code page 437, Dutch) and the name of the index file.
#pragma once

#include <string_view>

namespace menu {

// The index file a disk may carry (see index_file.hpp).
constexpr std::string_view kIndexFileName = "MENU.IDX";

constexpr std::string_view kDefaultHeading = "QEL-diskettemenu";
constexpr std::string_view kContentsLine = "Inhoud van deze diskette";
constexpr std::string_view kKeysLine = "Cijfer of pijltjes en Enter: lezen    Esc of q: stoppen";
constexpr std::string_view kNoArticles = "Op deze diskette staan geen artikelen om te lezen.";
// Behind the title of an article the index names but the disk lacks, and
// the notice when it is chosen (after its name).
constexpr std::string_view kMissingMark = "(ontbreekt)";
constexpr std::string_view kArticleMissing = " staat niet op deze diskette";

// Notices on the bottom row after an article could not be shown.
constexpr std::string_view kViewerMissing = "tavrex niet gevonden: het hoort naast qel-menu of in PATH te staan";
constexpr std::string_view kViewerFailedPrefix = "tavrex stopte met een fout";
constexpr std::string_view kViewerNotStarted = "tavrex kon niet starten";

constexpr std::string_view kHelpText =
    "Gebruik: qel-menu [MAP]\n"
    "\n"
    "Het menu van een diskette van QEL: het toont de artikelen op de diskette in\n"
    "MAP (zonder MAP: de huidige map) en opent het gekozen artikel met tavrex.\n"
    "De lijst komt uit het bestand MENU.IDX van de diskette, of anders uit alle\n"
    "tekstbestanden, elk met zijn eerste regel als titel.\n"
    "\n"
    "Toetsen: een cijfer 1-9 opent dat artikel; pijltjes, PgUp, PgDn, Home en End\n"
    "kiezen, Enter opent; Esc of q stopt.\n"
    "\n"
    "  -h, --help      deze tekst\n"
    "      --version   de versie\n";

}  // namespace menu
