// The copy notice laid over the opening picture: seven lines of 25 characters
// (code page 437; 137 is e with diaeresis). The first four say that the disk
// and all its files are legally protected; the last three that copying for
// others is theft and so forbidden.
#pragma once

#include <array>
#include <string_view>

#include "platform/text/fixed_width.hpp"

namespace intro {

inline constexpr std::array<std::string_view, 7> kCopyNotice{
    " Deze programmadiskette  ",
    " en alle bestanden erop  ",
    "     zijn wettelijk      ",
    "       beschermd.        ",
    "  Kopi\x89ren voor anderen  ",
    "   is diefstal en dus    ",
    "        verboden!        ",
};

static_assert(platform::AllOfWidth(kCopyNotice, 25));

}  // namespace intro
