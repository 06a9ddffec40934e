// The art view's fixed texts: its help window's lines and title, and the
// words of its status line. Code page 437.
#pragma once

#include <array>
#include <string_view>

#include "platform/text/fixed_width.hpp"

namespace viewer {

constexpr int kArtHelpLineWidth = 48;

// One line of the window a line.
// clang-format off
constexpr std::array<std::string_view, 9> kArtHelpLines = {
    " Regel omhoog, omlaag   Pijl omhoog, omlaag     ",
    " Links, rechts          Pijl links, rechts      ",
    " Links, rechts 20       Ctrl-Links, Ctrl-Rechts ",
    " Scherm omhoog          PgUp                    ",
    " Scherm omlaag          PgDn of Spatie          ",
    " Begin, einde           Home, End               ",
    " Balk aan/uit           Tab                     ",
    " Toetsen                F1 of ?                 ",
    " Stoppen                Esc of q                ",
};
// clang-format on
static_assert(platform::AllOfWidth(kArtHelpLines, kArtHelpLineWidth),
              "every help line fills the 48 columns of the help window");

constexpr std::string_view kArtHelpTitle = " Toetsen bij een plaat ";

// The status line: the picture's title and maker as SAUCE names them (or
// the file's name), a mark where the picture was cut, and the keys.
constexpr std::string_view kArtMakerWord = " door ";
constexpr std::string_view kArtCutMark = " (ingekort)";
constexpr std::string_view kArtStatusKeys = " F1=toetsen  Tab=balk  Esc=stop ";

}  // namespace viewer
