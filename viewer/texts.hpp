// The viewer's fixed texts.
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
constexpr std::array<char, 2> kYesNoLetters = {'N', 'J'};

}  // namespace viewer
