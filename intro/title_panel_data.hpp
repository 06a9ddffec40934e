// The fixed texts of the title panel (code page 437 bytes): the header rows,
// the highlights of this issue, and the right box with what the magazine is,
// its publisher, price and editorial staff. Widths are checked at compile time.
#pragma once

#include <array>
#include <string_view>

#include "platform/text/fixed_width.hpp"

namespace intro {

inline constexpr std::string_view kHeaderName = "        QEL";                             // row 3, columns 2-12
inline constexpr std::string_view kHeaderSubtitle = "  - PERSONAL COMPUTER VARNIMODE -  ";  // row 3, columns 13-47
inline constexpr std::string_view kHeaderNameRight = "QEL       ";                       // row 3, columns 48-57
inline constexpr std::string_view kHeaderMedium = " Turbo- en GW-BASIC op floppy disk ";  // row 4, columns 13-47
inline constexpr std::string_view kIssueLine = "             Jaargang 2 Nr. 2 - September 1991          ";
// Row 6: the publisher's rights notice.
inline constexpr std::string_view kRightsNotice = "    (C) 1991 Hemvar Delta - alle rechten voorbehouden   ";

inline constexpr std::string_view kHighlightsHeading = "In dit nummer ondermeer: ";
// Rows 11-22; 251 is the tick.
inline constexpr std::array<std::string_view, 12> kHighlights{
    "\xFB Fractale landschappen  ",
    "\xFB Onmogelijke figuren (2)",
    "\xFB Doorzichtige bollen    ",
    "\xFB Scrabble met PC-hulp   ",
    "\xFB Extra lange Les 3 van  ",
    "  GWBASIC voor beginners ",
    "\xFB Digitaal/analoge klok  ",
    "\xFB Vensters in GWBASIC    ",
    "\xFB Simulatie plantengroei ",
    "\xFB 25 QEL-programma's in  ",
    "  machinetaal (.TBC)     ",
    "\xFB Test uw SPELvaardigheid",
};

inline constexpr std::string_view kAboutHeading = "QEL is een  PC-magazine op";
// Rows 11-15: 159 is the guilder sign, 172 the quarter, 34 the inch sign.
inline constexpr std::array<std::string_view, 5> kAboutLines{
    " Floppy disk  (Varnimode) ",
    "als aanvulling van QEL-ZM ",
    "  Uitgever: Hemvar Delta  ",
    " Postbus 91, 9999 ZZ Qelst",  // the publisher's postal address
    "  Prijs: \x9F 19,95 op 5\xAC\"   ",
};
inline constexpr std::string_view kStaffHeading = "      QEL-redaktie:       ";
// Rows 18-22: the name fields of the editorial staff (roles, no names).
inline constexpr std::array<std::string_view, 5> kStaffNames{
    " Hoofdredaktie           ",
    " Eindredaktie            ",
    " Programmaredaktie       ",
    " Vormgeving en opmaak    ",
    " Lezersservice           ",
};

static_assert(kHeaderName.size() == 11 && kHeaderSubtitle.size() == 35 && kHeaderNameRight.size() == 10);
static_assert(kHeaderMedium.size() == 35 && kIssueLine.size() == 56 && kRightsNotice.size() == 56);
static_assert(kHighlightsHeading.size() == 25 && platform::AllOfWidth(kHighlights, 25));
static_assert(kAboutHeading.size() == 26 && platform::AllOfWidth(kAboutLines, 26) && kStaffHeading.size() == 26);
static_assert(platform::AllOfWidth(kStaffNames, 25));

}  // namespace intro
