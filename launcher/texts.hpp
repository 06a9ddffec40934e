// qel's own texts: the help text and every message, in Dutch like the rest
// of the disk, in plain ASCII so that any terminal shows them. A message is
// written to standard error as "qel: " and the text; "%1" and "%2" stand for
// the words filled in (the disk's name first).
#pragma once

#include <string_view>

namespace launcher {

// Supplies the launcher's wording as compile-time constants; constexpr gives each one internal
// linkage, so several source files can include them without clashing. A message is a template
// whose %1 and %2 FillIn replaces, and other code supplies only the fragments, so a reworded
// sentence must still fit them grammatically. The help text has no placeholders. It repeats
// options, limits and exit codes that are decided elsewhere, so a change to any of those has to be
// made here too.
constexpr std::string_view kHelpText =
    "Gebruik: qel [--plain] [--menu] [DISKETTE | MAP-MET-DISKETTES]\n"
    "   of: qel --window [--font BESTAND] [--scale N] [--aspect 4:3] [--menu] [DISKETTE]\n"
    "   of: qel --kind DISKETTE\n"
    "   of: qel --web [--single-file] [--font BESTAND] [-j N] [--url ADRES] [--from LIJST [-0]] DISKETTE... DOEL\n"
    "   of: qel --png [--font BESTAND] DISKETTE PNG\n"
    "   of: qel --help | --version\n"
    "\n"
    "Start een diskette van het diskettemagazine QEL, zoals de PC het deed: eerst\n"
    "de intro met het titelscherm, dan het menu van de diskette, waarin je de\n"
    "artikelen met tavrex leest. DISKETTE is een map, een diskettebeeld (.IMG, .IMA,\n"
    ".VFD, .DSK, .360, .720, .144 en dergelijke) of een archief: ZIP (ook een .IMZ\n"
    "met een diskettebeeld erin), ARJ, LZH (LHA) of ARC. Staat alles in een enkele\n"
    "map (QEL9109/...), dan is die map de diskette. Zonder DISKETTE start de\n"
    "diskette die bij qel hoort. De intro wil een terminal van 80 x 25 tekens, het\n"
    "menu en tavrex hebben genoeg aan 80 x 24.\n"
    "Een map met diskettebeelden of archieven (en geen eigen diskette) toont een\n"
    "keuzelijst van de diskettes; Enter start er een, q stopt.\n"
    "\n"
    "  -h, --help      deze tekst\n"
    "      --version   de versie\n"
    "      --menu      begint bij het menu van de diskette, zonder de intro (ook met\n"
    "                  --window)\n"
    "      --plain     schrijft de schermen als gewone regels onder elkaar, voor een\n"
    "                  schermlezer of brailleleesregel: de woorden van de intro, het\n"
    "                  menu als genummerde lijst, de artikelen regel voor regel (ook\n"
    "                  met QEL_PLAIN=1 in de omgeving)\n"
    "      --kind      zegt wat voor diskette DISKETTE is, zonder iets te starten\n"
    "      --web       schrijft de diskette als website in de map DOEL: index.html, waarop\n"
    "                  de diskette in de browser draait, met elk artikel als eigen pagina\n"
    "                  (voor een webserver); meer diskettes (of een map ervan) worden een\n"
    "                  verzameling met een pagina per diskette en zoeken in alle artikelen\n"
    "      --from LIJST met --web: de namen van de diskettes staan in LIJST (- : de invoer),\n"
    "                  een per regel, of met -0 elk afgesloten met een NUL-teken\n"
    "      -j N        met --web: N diskettes tegelijk (standaard: zoveel als er processoren zijn)\n"
    "      --url ADRES met --web: het adres van de site, voor sitemap.xml\n"
    "      --png       schrijft het eerste scherm van DISKETTE als plaatje (PNG)\n"
    "      --single-file  met --web: alles in een HTML-bestand DOEL, dat ook van schijf werkt\n"
    "      --font BESTAND met --web: het lettertype, TrueType of PSF (ook .psf.gz); standaard\n"
    "                  /usr/share/fonts/pc/Px_IBM_VGA9.ttf (pakket fonts-pc)\n"
    "\n"
    "De diskette zelf blijft onaangeroerd: qel werkt op een kopie in een eigen\n"
    "tijdelijke map, die aan het einde weer verdwijnt. Diskettebeelden leest qel\n"
    "met mtools, ZIP-archieven met unzip. ARJ-, LZH- en ARC-archieven somt lsar op\n"
    "en pakken arj, lhasa en arc uit (of anders unar).\n"
    "\n"
    "Afsluitcode: 0, of die van de intro of het menu; 1 als de intro of het menu\n"
    "niet te starten is, zoals als standaardinvoer of standaarduitvoer geen terminal\n"
    "is (start qel dan in een terminalvenster, of met --window); 2 als de diskette\n"
    "niet te lezen is, de terminal te klein is voor de intro, het venster niet open\n"
    "kan of de aanroep niet klopt; 130 als het venster gesloten wordt. Met --kind: 0\n"
    "voor een diskette die qel leest, anders 1. Met --web: 1 als er diskettes van een\n"
    "verzameling zijn weggelaten.\n";

// Repeats the --web line of kHelpText word for word from the program name on; a new option has to
// be added in both places.
constexpr std::string_view kWebArguments =
    "qel --web wil diskettes en een doel: qel --web [--single-file] [--font BESTAND] [-j N] [--url ADRES] "
    "[--from LIJST [-0]] DISKETTE... DOEL";
constexpr std::string_view kPngArguments = "qel --png wil een diskette en een plaatje: qel --png [--font BESTAND] DISKETTE PNG";
// A build without the site writer leaves ProgramPlaces.web empty, which is no failure of
// FindPlaces, so it has its own message beside kPartMissing.
constexpr std::string_view kNoWebExport =
    "deze qel kan geen website schrijven: qel-web ontbreekt (installeer het pakket qel-web, of bouw qel "
    "met FreeType, libpng en zlib: libfreetype-dev libpng-dev zlib1g-dev)";
constexpr std::string_view kTooManyArguments = "een diskette tegelijk, graag; qel --help zegt meer";
// Plain qel falls back on the sample disk when no disk is named; --kind has no such default and
// asks for one.
constexpr std::string_view kKindWantsDisk =
    "--kind wil weten om welke diskette het gaat: qel --kind DISKETTE (een map, beeld of archief)";
constexpr std::string_view kUnknownOption = "onbekende optie %1; qel --help zegt meer";
constexpr std::string_view kPlainNoWindow =
    "--plain schrijft de diskette als gewone regels op de terminal, niet in een venster of als beeld";
constexpr std::string_view kMissing = "%1: die map of dat bestand bestaat niet";
constexpr std::string_view kUnreadable = "%1: niet te lezen (%2)";
constexpr std::string_view kUnknownKind =
    "%1: dat is geen diskette die qel kent (geen map, geen diskettebeeld van een PC en geen "
    "ZIP-, ARJ-, LZH- of ARC-archief). Een tekstbestand lees je met tavrex";
// %1 occurs twice, as the subject and as the input file of the command. The newline belongs to the
// template and not to a filled-in word, so making the words safe leaves it alone and the command
// stands on its own line.
constexpr std::string_view kImageDisk =
    "%1: dit is een ImageDisk-bestand (IMD), geen gewoon diskettebeeld. Zet het eerst om met "
    "dsktrans uit het pakket libdsk-utils:\n  dsktrans -itype imd -otype raw %1 diskette.img";
constexpr std::string_view kTeleDisk =
    "%1: dit is een TeleDisk-bestand (TD0), geen gewoon diskettebeeld. Zet het eerst om met "
    "dsktrans uit het pakket libdsk-utils:\n  dsktrans -itype tele -otype raw %1 diskette.img";
constexpr std::string_view kCpcImage =
    "%1: dit is een diskettebeeld van een Amstrad CPC, geen PC-diskette; qel leest alleen "
    "diskettes van de PC (MS-DOS)";
// %2 is the size the disk should have, not the size found. A 1.44 MB disk, for example, has 80
// tracks x 2 sides x 18 sectors x 512 bytes = 1474560.
constexpr std::string_view kTruncated =
    "%1: dit diskettebeeld is afgebroken: de diskette hoort %2 bytes te tellen, het bestand is "
    "korter. Kopieer het opnieuw";
// The limits are written out instead of filled in, so they must be kept equal to the ones the
// copying applies.
constexpr std::string_view kTooLarge =
    "%1: te groot voor een diskette; qel neemt er hoogstens 64 MB en 4096 bestanden van en "
    "is gestopt";
constexpr std::string_view kTooDeep =
    "%1: bevat mappen die meer dan 64 lagen diep in elkaar liggen; zo diep gaat geen diskette, "
    "qel pakt dit niet uit";
// %2 must be in bytes, as the RLIMIT_FSIZE resource limit holds it; a shell's ulimit -f counts in
// blocks, so the number the user typed there would be wrong here.
constexpr std::string_view kFileLimit =
    "%1: te groot: een bestand is groter dan de %2 bytes die ulimit -f toestaat; qel is gestopt";
constexpr std::string_view kUnsafeName =
    "%1: bevat een naam die buiten de diskette wijst (%2); qel pakt dit niet uit";
// The name in %2 contains a control character by definition; it can be shown only because FillIn
// makes each word printable first.
constexpr std::string_view kControlName =
    "%1: bevat een naam met een stuurteken (%2); qel pakt dit niet uit";
constexpr std::string_view kLink = "%1: bevat een koppeling (%2); qel pakt dit niet uit";
// %2 is the subject of the sentence, so it has to be a noun phrase: ListDosArchive gives "het
// archief", which reads "het archief is met een wachtwoord beveiligd".
constexpr std::string_view kEncrypted =
    "%1: %2 is met een wachtwoord beveiligd; qel pakt dit archief niet uit";
// %2 is a reason that stands in parentheses. For an ARJ file that lsar reads as LZH,
// ListDosArchive gives "lsar leest het als LZH"; with no format name at all it ends in "onbekend".
constexpr std::string_view kDamaged = "%1: niet te lezen als diskette (%2)";
constexpr std::string_view kDamagedImage =
    "%1: dit diskettebeeld is beschadigd (%2); qel pakt het niet uit. Maak het beeld opnieuw van de "
    "diskette, of herstel een kopie ervan met fsck.fat -a (pakket dosfstools)";
// What a damaged image's message says when mtools could not read it.
constexpr std::string_view kMtoolsCannotRead = "mtools kan de FAT of de mappen niet lezen";
constexpr std::string_view kNoRoom =
    "%1: de kopie past niet in de tijdelijke map (%2); maak ruimte, of kies met TMPDIR een andere map";
// %2 is both the program needed and the argument of apt-get install, so one word has to be right
// in both places.
constexpr std::string_view kToolMissing =
    "%1: om dit te lezen is %2 nodig, maar dat ontbreekt; installeer het pakket "
    "(scripts/setup doet het, of apt-get install %2)";
// Used where unar could stand in for the usual unpacker named by %2, so either of the two is
// enough to go on.
constexpr std::string_view kUnpackerMissing =
    "%1: om dit uit te pakken is %2 of unar nodig, maar geen van beide is er; installeer ze "
    "(scripts/setup doet het, of apt-get install %2 unar)";
// %1 already holds both the path and the reason, joined by PrivateFolder::Create as "path:
// reason", so no second placeholder is needed.
constexpr std::string_view kNoPrivateFolder = "geen eigen tijdelijke map te maken (%1)";
// %2 is the folder FolderOthersCanChange finds, which may be %1 itself or one above it. If
// /srv/work/tmp is the user's own but /srv/work is group-writable without the sticky bit, %2 is
// /srv/work. Links are resolved first, so %2 need not be a leading part of %1.
constexpr std::string_view kUnsafeTemporaryFolder =
    "tijdelijke map %1: in %2 mogen ook anderen dan jij en root namen veranderen, dus ook die "
    "van de kopie; kies met TMPDIR een map van jezelf";
// Both words are sizes here, the actual one first, and no disk is named. At 80 x 24 the intro's 80
// x 25 does not fit but the menu does, which is why --menu is offered as a way out.
constexpr std::string_view kTerminalTooSmall =
    "het terminalvenster is %1 tekens groot, de intro heeft %2 nodig; maak het venster groter, "
    "start qel --window, of sla de intro over met qel --menu";
constexpr std::string_view kPartMissing = "een onderdeel van qel ontbreekt: %1";
// The help text gives exit code 1 for this case, but 2 for a terminal that is too small for the
// intro.
constexpr std::string_view kNoTerminal =
    "de diskette wil een terminal: start qel in een terminalvenster";
constexpr std::string_view kCannotStart = "%1 is niet te starten (%2)";

// The words of --kind, one for each kind of disk.
constexpr std::string_view kKindFolder = "map";
constexpr std::string_view kKindImage = "diskettebeeld";
constexpr std::string_view kKindZip = "zip";
// These lower-case words are separate from the upper-case names of LsarFormatName, which are
// compared exactly with lsar's output; changing one does not change the other.
constexpr std::string_view kKindArj = "arj";
constexpr std::string_view kKindLzh = "lzh";
constexpr std::string_view kKindArc = "arc";
// From here on the words stand for files that qel does not read as a disk, for which the help text
// promises exit code 1 from --kind; the words above go with 0.
constexpr std::string_view kKindImageDisk = "imagedisk";
constexpr std::string_view kKindTeleDisk = "teledisk";
constexpr std::string_view kKindCpc = "cpc";
constexpr std::string_view kKindTruncated = "afgebroken-diskettebeeld";
constexpr std::string_view kKindNone = "geen-diskette";

}  // namespace launcher
