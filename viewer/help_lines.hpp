// The lines of the help window and the window they make: one row per
// command, each exactly 48 characters (the window's interior): a blank, the
// description up to character 24, then the keys up to character 48.
#pragma once

#include <array>
#include <string_view>

#include "platform/text/fixed_width.hpp"

namespace viewer {

constexpr int kHelpLineWidth = 48;

constexpr std::array<std::string_view, 19> kHelpLines = {
    " Omhoog                 Pijl omhoog             ",
    " Omlaag                 Pijl omlaag             ",
    " Links                  Pijl links              ",
    " Rechts                 Pijl rechts             ",
    " Links 20               Ctrl-Links              ",
    " Rechts 20              Ctrl-Rechts             ",
    " Scherm omhoog          PgUp                    ",
    " Scherm omlaag          PgDn                    ",
    " Begin bestand          Home of Ctrl-PgUp       ",
    " Einde bestand          End  of Ctrl-PgDn       ",
    " Zoek tekst             Z                       ",
    " Verder zoeken          V                       ",
    " Ga naar regel          G                       ",
    " Plaats halte 0..9      H0 .. H9                ",
    " Spring naar halte 0..9 S0 .. S9                ",
    " Regels afdrukken       P                       ",
    " Lineaal aan/uit        L                       ",
    " Nieuw bestand          N of B of F3            ",
    " Stoppen                Esc                     ",
};

static_assert(platform::AllOfWidth(kHelpLines, kHelpLineWidth),
              "every help line fills the 48 columns of the help window");

// The keys for Linux hands beside the PC's, on the window's bottom frame
// (the 19 lines above stay the PC's own): ? shows this help, q ends, Space
// pages down, / searches, the wheel scrolls as the arrows do (bytes 24 and
// 25 are the arrows).
constexpr std::string_view kHelpExtras = " Ook: ?=F1  q=Esc  Spatie=PgDn  /=Z  wiel=\x18\x19 ";
static_assert(kHelpExtras.size() <= kHelpLineWidth);

// The help window, its frame around the lines: columns 16 .. 65, rows 3 .. 23.
constexpr int kHelpWindowLeft = 16;
constexpr int kHelpWindowTop = 3;
constexpr int kHelpWindowRight = kHelpWindowLeft + kHelpLineWidth + 1;
constexpr int kHelpWindowBottom = kHelpWindowTop + static_cast<int>(kHelpLines.size()) + 1;

}  // namespace viewer
