// The viewer's fixed texts: titles, message suffixes, the message catalogue,
// the usage text and the raw material of the column ruler.
#pragma once

#include <array>
#include <string_view>

namespace viewer {

constexpr std::string_view kMainTitle =
    " [F1-Help]     TAVREX voor QEL-Varnimode tekstbestanden     [Esc-Einde] ";
static_assert(kMainTitle.size() == 72);
constexpr std::string_view kHelpTitle = " Commando's ";
constexpr std::string_view kNoticeSuffix = ". Druk een toets in...";
constexpr std::string_view kFatalSuffix = ". Maak Write Protect ongedaan!    ";
static_assert(kNoticeSuffix.size() == 22 && kFatalSuffix.size() == 34);
// The default letter of the case question, indexed by the current answer.
struct YesNoLetterPair {
  char no, yes;
  constexpr char operator[](bool answer) const { return answer ? yes : no; }
};
constexpr YesNoLetterPair kYesNoLetters{'N', 'J'};

// Usage text: two lines, each followed by an empty line.
constexpr std::string_view kUsageText = "TAVREX  [QEL-Varnimode]\n\nGebruik: TAVREX Bestandsnaam\n\n";
// What -h and --help add to it: the whole command line and the keys.
constexpr std::string_view kHelpText =
    "  tavrex [--plain] [--text] [-c TEKENSET] [BESTAND [TIJDELIJK]]\n"
    "                 toont BESTAND; zonder BESTAND vraagt tavrex om een naam;\n"
    "                 een ANSI-plaat (.ANS) als plaat, met --text als tekst\n"
    "  tavrex --utf8 [--text] [-c TEKENSET] BESTAND\n"
    "                 schrijft BESTAND in UTF-8 naar de standaarduitvoer\n"
    "  tavrex --html [--text] [-c TEKENSET] [--font-file ADRES] BESTAND\n"
    "                 schrijft BESTAND als een webpagina naar de standaarduitvoer;\n"
    "                 met --font-file verwijst de pagina naar het VGA-lettertype\n"
    "                 op ADRES (een URL, ook ten opzichte van de pagina), waar\n"
    "                 veel pagina's er een delen, in plaats van het in te sluiten\n"
    "  tavrex [--font LETTERTYPE] --png BESTAND [PNG]\n"
    "                 tekent de ANSI-plaat BESTAND helemaal als PNG-plaatje, in PNG\n"
    "                 of naar de standaarduitvoer\n"
    "  tavrex --version\n"
    "\n"
    "  BESTAND        het tekstbestand; - leest de standaardinvoer (een pijp of\n"
    "                 een bestand, niet de terminal)\n"
    "  TIJDELIJK      een map, of een pad in een map, voor het tussenbestand\n"
    "  --plain        schrijft het scherm als gewone regels onder elkaar, zonder\n"
    "                 kaders en cijfers van de statusregel: voor een schermlezer\n"
    "                 of brailleleesregel (ook met QEL_PLAIN=1 in de omgeving)\n"
    "  -c, --tekenset TEKENSET\n"
    "                 de tekenset van de tekst: latin1, cp1252, cp850, utf-8 of een\n"
    "                 andere naam die iconv kent; zonder -c wordt een tekst die\n"
    "                 geheel UTF-8 is omgezet en is elke andere code page 437\n"
    "\n"
    "Toetsen: F1 of ? toont de commando's, Esc stopt. Ook: q of Q stopt, de\n"
    "spatiebalk bladert als PgDn, / zoekt als Z, Ctrl-E en Ctrl-Y schuiven een regel\n"
    "als de pijltjes, en zo ook het muiswiel.\n";

// Fatal errors (with reading/texts.hpp's kOpenError and kReadError).
constexpr std::string_view kDiskWriteProtected = "Disk Write Protected";
constexpr std::string_view kScreenError = "FOUT tijdens schermafhandeling";
constexpr std::string_view kCloseError = "FOUT tijdens sluiten van bestand";
constexpr std::string_view kStoreWriteError = "FOUT tijdens schrijven tussenbestand";
constexpr std::string_view kStoreReadError = "FOUT tijdens lezen van tussenbestand";

// Notices, progress messages and prompts of the core viewer.
constexpr std::string_view kLoadingPrefix = "Lezen ";
constexpr std::string_view kLoadingSuffix = "...";
constexpr std::string_view kFilePrompt = "Bestand: ";


// Raw material of the column ruler: eight times "000", three dots (249), a
// triangle (31), three dots; then "000", three dots, a triangle and one dot.
constexpr char kRulerDot = static_cast<char>(249);
constexpr char kRulerMark = static_cast<char>(31);
constexpr std::array<char, 88> kRulerPattern = [] {
  std::array<char, 88> p{};
  for (int i = 0; i < 88; ++i) {
    const int inGroup = i % 10;
    p[i] = inGroup < 3 ? '0' : inGroup == 6 ? kRulerMark : kRulerDot;
  }
  return p;
}();
static_assert(kRulerPattern[86] == kRulerMark && kRulerPattern[87] == kRulerDot);

// The commands: search, go to line, bookmarks and printing.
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
