// Place numbers for the error report's "pgm-ctr:": the step of IntroMain times
// 100, plus the step inside that phase where it matters. A report thus tells
// which phase (and which file read) failed.
#pragma once

namespace intro {

constexpr int kPlaceStart = 100;
constexpr int kPlaceReadPicture = 200;       // LoadLineTable("R.ASC")
constexpr int kPlaceColorTables = 300;
constexpr int kPlaceOpeningScreens = 400;
constexpr int kPlaceReadRemarks = 409;       // LoadLineTable("REMS.ASC")
constexpr int kPlaceOpeningWipe = 411;
constexpr int kPlaceSeed = 500;
constexpr int kPlaceHiddenLogo = 600;
constexpr int kPlaceTitlePanel = 700;
constexpr int kPlaceTitleWait = 800;
constexpr int kPlaceClosing = 900;
constexpr int kPlaceStartModule = 907;       // StartModule("MAIN.TBC")

}  // namespace intro
