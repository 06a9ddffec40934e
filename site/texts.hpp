// The texts of the pages qel --web writes and of its messages, in Dutch like
// the rest of the disk. Messages are written after "qel: "; "%1" and "%2"
// stand for the words filled in.
#pragma once

#include <string_view>

namespace site {

// The language tag for Dutch; it has to change along with the texts below if they are ever
// translated.
constexpr std::string_view kLanguage = "nl";
// Promises that the screen's text is in the page as well, so a page with this label needs that
// text too.
constexpr std::string_view kScreenLabel = "Het scherm van de diskette; de tekst erop staat ook in de pagina";
constexpr std::string_view kScreenTextLabel = "De tekst van het scherm";
constexpr std::string_view kKeysLabel = "Toetsen";
constexpr std::string_view kRestart = "Opnieuw beginnen";
// Says the articles stand below, so it belongs above them in the page.
constexpr std::string_view kNoScript =
    "Deze pagina speelt de diskette af met JavaScript, dat hier uit staat. De artikelen van de "
    "diskette staan hieronder als gewone tekst.";
constexpr std::string_view kArticlesHeading = "Artikelen op deze diskette";
constexpr std::string_view kNoArticles = "Op deze diskette staan geen artikelen.";
constexpr std::string_view kFooter =
    "De diskette draait hier in de browser, zoals de PC het deed: klik op het scherm en gebruik het "
    "toetsenbord, of de toetsen onder het scherm. Geschreven door %1.";
constexpr std::string_view kBackToDisk = "Terug naar de diskette";
constexpr std::string_view kFileOnDisk = "Het bestand %1 op de diskette.";
constexpr std::string_view kUnreadableArticle = "Dit bestand is niet te lezen.";
// For an article the disk's index names while its file is absent; ReadPages marks it missing and
// gives it no link.
constexpr std::string_view kMissingArticle = "(ontbreekt op de diskette)";
constexpr std::string_view kOriginalHeading = "Het origineel";
constexpr std::string_view kLineLinkLabel = "In de speler openen bij regel";
constexpr std::string_view kDiskDescription = "%1: de diskette draait in de browser, met de artikelen als tekst.";
// %1 is the article and %2 the disk; a translation may move the marks but must keep their numbers.
constexpr std::string_view kArticleDescription = "%1, een artikel op de diskette %2.";
constexpr std::string_view kCollectionLabel = "De verzameling";

// The collection's page.
constexpr std::string_view kCollectionTitle = "Diskettes";
constexpr std::string_view kCollectionDescription = "%1 diskettes die in de browser draaien, met hun artikelen als tekst en een zoekfunctie.";
constexpr std::string_view kCardArticles = "%1 artikelen";
constexpr std::string_view kCardThumbnail = "Het eerste scherm van %1";
constexpr std::string_view kSearchLabel = "Zoeken in alle artikelen";
constexpr std::string_view kSearchButton = "Zoek";
constexpr std::string_view kNoSearchScript = "Zoeken gaat met JavaScript, dat hier uit staat.";

// Messages.
constexpr std::string_view kNoPlayer =
    "de webspeler ontbreekt (%1): qel is gebouwd zonder emscripten. Installeer het (apt-get install "
    "emscripten, of scripts/setup) en bouw qel opnieuw";
// WriteSite fills %2 with Target.why: the first entry that is not a site's own, index.html when
// the mark is absent, "geen map" for something other than a folder, or the system's reason.
constexpr std::string_view kTargetTaken =
    "%1 bestaat al en is geen lege map of een map die qel --web eerder schreef (%2); qel schrijft "
    "er niets in";
// Used instead of kTargetTaken for a one-file page; %2 is then "een map", "geen gewoon bestand" or
// the system's reason, so those words have to fit between the brackets.
constexpr std::string_view kTargetNotAFile = "%1: daar kan de pagina niet komen (%2); --single-file schrijft een bestand";
// Serves two failures in WriteSite: no staging folder could be made, or the finished site could
// not be moved in. %2 tells them apart only by its reason.
constexpr std::string_view kTargetUnwritable = "%1 is niet te schrijven (%2)";
constexpr std::string_view kDiskLeftOut = "%1 (weggelaten)";
constexpr std::string_view kCollectionSummary = "%1: %2";
constexpr std::string_view kCollectionCounts = "%1 diskettes, waarvan %2 (opnieuw) geschreven";
constexpr std::string_view kPngToTerminal = "een plaatje gaat niet naar de terminal: geef een bestandsnaam";
constexpr std::string_view kSingleFileOneDisk = "--single-file schrijft een diskette in een bestand, geen verzameling";
// %1 is the player's folder, not the file that failed; %2 is the reason for the first file that
// could not be read, as ReadPlayer stops there.
constexpr std::string_view kPlayerUnreadable = "de webspeler in %1 is niet te lezen (%2)";

}  // namespace site
